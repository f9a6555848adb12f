/*
 * Checks how running particle systems behave over time: emission rate, limits, pausing, duration,
 * blending, motion and placement. The tests share one pattern: change entries of a still burst,
 * run the system in a scene, advance a counted number of frames and compare the particle count or
 * single pixels. Frames last 1/60 s, so expected counts follow from rate times frames / 60. The
 * scene owns the system once it runs, and tests keep a plain pointer to it. Colours are
 * 0xRRGGBBAA, and image rows count from the top while node positions count from the bottom.
 */
#include "tests/engine/particles/ParticleFixture.h"

#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/PngWriter.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Director;
using engine::ParticleSystem;
using mediatest::embedded;
using mediatest::integer;
using mediatest::Particles;
using mediatest::PlistEntries;
using mediatest::png;
using mediatest::real;
using mediatest::sameColor;
using mediatest::stillBurst;
using mediatest::text;

// The expected value is the number of particles alive after the given frames, not the number
// emitted in total.
struct RateCase {
    double maxParticles;
    double lifespan;
    int frames;
    std::size_t expected;
    friend void PrintTo(const RateCase& c, std::ostream* os) {
        *os << c.maxParticles << " over " << c.lifespan << " s, " << c.frames << " frames";
    }
};

class ParticleRates : public Particles, public ::testing::WithParamInterface<RateCase> {};

TEST_P(ParticleRates, EmitMaxParticlesOverLifespanPerSecond) {
    const RateCase& c = GetParam();
    PlistEntries entries = stillBurst();
    entries["maxParticles"] = real(c.maxParticles);
    entries["particleLifespan"] = real(c.lifespan);
    ParticleSystem* system = runFile(entries);
    ASSERT_NE(system, nullptr);
    frames(c.frames);
    EXPECT_EQ(system->getParticleCount(), c.expected);
}

// Worked out: 90 / 1.5 is 60 a second, so 30 frames give 30; 20 / 2 is 10 a second, so 5 and 10;
// 10 / 10 is 1 a second, so 2 after 120 frames. Each of these runs is shorter than the lifespan,
// so no death lowers the count. The last two cases have no room or no life at all and must stay at
// 0.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleRates,
                         ::testing::Values(RateCase{90, 1.5, 30, 30}, RateCase{20, 2, 30, 5},
                                           RateCase{20, 2, 60, 10}, RateCase{10, 10, 120, 2},
                                           RateCase{0, 1, 60, 0}, RateCase{30, 0, 60, 0}));

TEST_F(Particles, ALifespanOfZeroWithAVarianceFillsTheRoomEveryFrame) {
    // A real fire effect: the rate maxParticles / lifespan is unbounded, the lives come from the variance.
    PlistEntries entries = stillBurst();
    // Lives are drawn around 0 with a spread of 0.724 s, so about half of the 40 come out without
    // any life. The bounds 12 and 28 leave a margin of 8 around the expected 20.
    entries["maxParticles"] = real(40);
    entries["particleLifespan"] = real(0);
    entries["particleLifespanVariance"] = real(0.724);
    entries["duration"] = real(0.5);
    ParticleSystem* system = runFile(entries);
    ASSERT_NE(system, nullptr);
    frames(1);
    EXPECT_GE(system->getParticleCount(), 12u) << "about half of the room shows: the rest drew no life";
    EXPECT_LE(system->getParticleCount(), 28u);
    EXPECT_GT(shot().pixel(32, 23) & 0xff, 0u);
    // One frame has already run, so the loop ends after frame 30, which is the duration of 0.5 s.
    // The room has to be refilled all that time without passing 40.
    for (int frame = 1; frame < 30; ++frame) {
        frames(1);
        EXPECT_GT(system->getParticleCount(), 12u);
        EXPECT_LE(system->getParticleCount(), 40u);
    }
    EXPECT_FALSE(system->isActive());
    // 44 frames are 0.733 s, just longer than the longest possible life.
    frames(44); // the longest life, 0.724 s, is over
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(Particles, NeverHoldMoreThanMaxParticles) {
    PlistEntries entries = stillBurst();
    entries["maxParticles"] = real(5);
    entries["particleLifespan"] = real(1.5);
    // Lives run from 0.5 to 2.5 s while 5 / 1.5 = 3.3 particles appear a second. Without the
    // limit, long-lived ones could pile up to about 8.
    entries["particleLifespanVariance"] = real(1); // some live far longer than the rate allows for
    ParticleSystem* system = runFile(entries);
    ASSERT_NE(system, nullptr);
    std::size_t most = 0;
    for (int frame = 0; frame < 600; ++frame) {
        frames(1);
        most = std::max(most, system->getParticleCount());
    }
    // Equality checks two things: the limit was reached at some time in the 10 seconds, and it was
    // not passed in any frame.
    EXPECT_EQ(most, 5u);
}

TEST_F(Particles, EmitOnlyInTheRunningTree) {
    auto system = ParticleSystem::create(writePlist("idle.plist", stillBurst()));
    ASSERT_NE(system, nullptr);
    // An empty scene runs while the test itself still holds the system, so frames go by without
    // reaching it.
    Director::instance().runWithScene(engine::Scene::create());
    frames(30);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(Particles, StandStillWhileTheDirectorIsPaused) {
    PlistEntries entries = stillBurst();
    entries["speed"] = real(30);
    // A variance of 180 degrees sends the particles in all directions, so movement changes the
    // picture.
    entries["angleVariance"] = real(180);
    ParticleSystem* system = runFile(entries);
    ASSERT_NE(system, nullptr);
    frames(20);
    const engine::Image before = shot();
    const std::size_t count = system->getParticleCount();

    Director::instance().pause();
    // The frames go on while the director is paused; only the particles have to ignore them.
    frames(60);
    EXPECT_EQ(system->getParticleCount(), count);
    // Comparing inside EXPECT_TRUE keeps gtest from printing whole pixel buffers on a failure.
    EXPECT_TRUE(shot().rgba == before.rgba) << "nothing moved";

    Director::instance().resume();
    frames(1);
    // Exactly one more: the paused second is not made up for, which would bring up to 60 new
    // particles. None of the first 20 has died, as a life lasts 90 frames.
    EXPECT_EQ(system->getParticleCount(), count + 1);
    EXPECT_FALSE(shot().rgba == before.rgba);
}

// emittingFrames is the duration in force times 60: the set duration if there is one, otherwise
// that of the file.
struct DurationCase {
    const char* name;
    double fileDuration;
    float setDuration; // 0: not set
    int emittingFrames;
    friend void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }
};

class ParticleDurations : public Particles, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(ParticleDurations, EndEmissionAndLetTheLastParticlesDie) {
    const DurationCase& c = GetParam();
    PlistEntries entries = stillBurst(); // one particle a frame, each living 1.5 s
    entries["duration"] = real(c.fileDuration);
    auto created = ParticleSystem::create(writePlist("timed.plist", entries));
    ASSERT_NE(created, nullptr);
    if (c.setDuration != 0)
        created->setDuration(c.setDuration);
    // The duration has to be set before this line, since the move hands the system to the scene;
    // from here on only the returned pointer is valid.
    ParticleSystem* system = run(std::move(created));

    // The end is pinned to one frame: active on the one before, inactive on the last, which still
    // emits its own particle.
    frames(c.emittingFrames - 1);
    EXPECT_TRUE(system->isActive());
    frames(1);
    EXPECT_FALSE(system->isActive());
    const auto emitted = static_cast<std::size_t>(c.emittingFrames);
    EXPECT_EQ(system->getParticleCount(), emitted);
    // At most 60 + 20 = 80 frames have passed, fewer than the 90 a particle lives, so even the
    // first one is still there.
    frames(20);
    EXPECT_EQ(system->getParticleCount(), emitted) << "no new particles, the old ones still alive";
    // Now 110 frames have passed since the last emission, so the youngest particle is gone as
    // well.
    frames(90);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleDurations,
                         ::testing::Values(DurationCase{"FromTheFile", 0.25, 0, 15},
                                           DurationCase{"SetOverEndless", -1, 0.5f, 30},
                                           DurationCase{"SetOverTheFile", 3, 1.0f, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// The factors are kept as finished elements rather than numbers, so a case can also choose between
// the integer and the real form.
struct BlendCase {
    const char* name;
    std::string source;
    std::string destination;
    std::uint32_t expected;
    friend void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }
};

class ParticleBlending : public Particles, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(ParticleBlending, FollowsTheBlendFactors) {
    const BlendCase& c = GetParam();
    PlistEntries entries = stillBurst();
    entries["blendFuncSource"] = c.source;
    entries["blendFuncDestination"] = c.destination;
    // Without green and blue the particle is pure red, at half alpha from start to finish.
    for (const char* key : {"startColorGreen", "startColorBlue", "finishColorGreen", "finishColorBlue"})
        entries[key] = real(0);
    entries["startColorAlpha"] = real(0.5);
    entries["finishColorAlpha"] = real(0.5);
    auto system = ParticleSystem::create(writePlist("blend.plist", entries));
    ASSERT_NE(system, nullptr);
    auto scene = engine::Scene::create();
    // The grey sprite is added first and fills the screen, so the particle blends onto a known
    // opaque colour.
    scene->addChild(mediatest::solidSprite(64, 48, 0x404040ff))->setPosition(32, 24);
    scene->addChild(std::move(system))->setPosition(32, 24);
    Director::instance().runWithScene(std::move(scene));
    frames(1);
    EXPECT_TRUE(sameColor(shot().pixel(32, 23), c.expected));
}

// Half of red is 0x80. Added to the grey 0x40 it gives 0xc0, with green and blue unchanged. Alpha
// blending halves the grey to 0x20 and gives 0x80 + 0x20 = 0xa0. A source factor of 1 expects the
// same results as 770, so colours count as already multiplied by their alpha; otherwise OneOne
// would saturate red at 0xff.
INSTANTIATE_TEST_SUITE_P(Cases, ParticleBlending,
                         ::testing::Values(BlendCase{"Additive", integer(770), integer(1), 0xc04040ff},
                                           BlendCase{"AdditiveAsReals", real(770), real(1), 0xc04040ff},
                                           BlendCase{"OneOne", integer(1), integer(1), 0xc04040ff},
                                           BlendCase{"Alpha", integer(770), integer(771), 0xa02020ff},
                                           BlendCase{"PremultipliedAlpha", integer(1), integer(771),
                                                     0xa02020ff}),
                         [](const auto& info) { return std::string(info.param.name); });

// The changes are laid over the burst, so a case lists only what differs. litRow counts from the
// top of the image.
struct MotionCase {
    const char* name;
    PlistEntries changes;
    int frames;
    int litX, litRow;
    friend void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }
};

class ParticleMotion : public Particles, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(ParticleMotion, PutsTheParticleWhereItsModeSays) {
    const MotionCase& c = GetParam();
    PlistEntries entries = stillBurst();
    // With a rate of one a second, the frame counts used here (61 and 90) fall between the first
    // and the second particle, so exactly one is on the screen.
    entries["maxParticles"] = real(1);
    entries["particleLifespan"] = real(1); // one particle a second: the first on frame 60
    for (const auto& [key, value] : c.changes)
        entries[key] = value;
    ASSERT_NE(runFile(entries), nullptr);
    frames(c.frames);
    const engine::Image image = shot();
    EXPECT_TRUE(sameColor(image.pixel(c.litX, c.litRow), 0xffffffff)) << "where the particle went";
    // Each case moves the particle at least 8 pixels, and it reaches only 4 from its centre, so
    // the pixel at the emitter must be clear again.
    EXPECT_TRUE(sameColor(image.pixel(32, 23), 0)) << "the emitter itself";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleMotion,
    ::testing::Values(
        // 30 px/s along +x for 31 frames: x 32 + 15.5.
        MotionCase{"Speed", {{"speed", real(30)}}, 90, 47, 23},
        // 60 px/s^2 up for 31 frames: y 24 + 8.3.
        MotionCase{"Gravity", {{"gravityy", real(60)}}, 90, 32, 15},
        // Radius mode: on the start radius 16 along the emission angle (straight down here).
        MotionCase{"Radius",
                   {{"emitterType", real(1)},
                    {"maxRadius", real(16)},
                    {"minRadius", real(16)},
                    {"angle", real(270)}},
                   61,
                   32,
                   39}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Particles, FollowTheNodesPositionAndScale) {
    auto system = ParticleSystem::create(writePlist("placed.plist", stillBurst()));
    ASSERT_NE(system, nullptr);
    system->setScale(2);
    run(std::move(system), {16, 12}); // particles of 8 drawn 16 wide around (16, 12)
    frames(1);
    const engine::Image image = shot();
    // The doubled square covers columns 8 to 23 and rows 28 to 43. This is its last column; the
    // next check is near its top left corner, and the one after lies just past its right edge.
    EXPECT_TRUE(sameColor(image.pixel(23, 35), 0xffffffff));
    EXPECT_TRUE(sameColor(image.pixel(9, 28), 0xffffffff));
    EXPECT_TRUE(sameColor(image.pixel(25, 35), 0));
    // The middle of the screen stays empty, so the position given to run was used in place of its
    // default.
    EXPECT_TRUE(sameColor(image.pixel(32, 23), 0));
}

TEST_F(Particles, TheSameFileGivesTheSameParticles) {
    PlistEntries entries = stillBurst();
    // Small particles and a tiny picture keep the burst well inside its half of the screen.
    entries["textureImageData"] = embedded(png(2, 2, 0xffffffff));
    entries["speed"] = real(20);
    entries["speedVariance"] = real(10);
    entries["angleVariance"] = real(180);
    entries["startParticleSize"] = real(3);
    entries["startParticleSizeVariance"] = real(1);
    entries["startColorVarianceRed"] = real(0.5);
    const std::string path = writePlist("random.plist", entries);
    // Both systems come from one file and stand exactly 32 pixels apart, so equal random draws
    // give two halves that match pixel by pixel.
    auto scene = engine::Scene::create();
    scene->addChild(ParticleSystem::create(path))->setPosition(16, 24);
    scene->addChild(ParticleSystem::create(path))->setPosition(48, 24);
    Director::instance().runWithScene(std::move(scene));
    frames(20); // the oldest particles are at most 30 * 20 / 60 = 10 px out

    const engine::Image image = shot();
    int lit = 0;
    for (int y = 0; y < mediatest::kHeight; ++y) {
        for (int x = 0; x < 32; ++x) {
            // A particle reaches at most 10 pixels of travel plus 2 of half its size from its
            // emitter, less than the 16 to the border of its half, so neither burst spills into
            // the other.
            ASSERT_EQ(image.pixel(x, y), image.pixel(x + 32, y)) << x << ", " << y;
            lit += image.pixel(x, y) != 0 ? 1 : 0;
        }
    }
    // Two blank halves would match as well, so some pixels must be lit.
    EXPECT_GT(lit, 20) << "particles spread out";
}

} // namespace
