/*
 * Checks how a particle description becomes a system: which files are accepted, what refused ones
 * log, how unusual values are read and where the texture comes from. Most tests change a few
 * entries of a still burst, write them as a file in the writable directory and pass its path to
 * ParticleSystem::create; the count test feeds the text straight to the dictionary and config
 * classes instead. Where the picture matters, the system is run in a scene for some frames and
 * pixels near the emitter are read. A created system must be moved into a running scene before
 * frames has an effect on it.
 */
#include "tests/engine/particles/ParticleFixture.h"

#include "engine/director/Director.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/PlistDictionary.h"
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

TEST_F(Particles, CreatesTheSystemOfADescriptionFile) {
    PlistEntries entries = stillBurst();
    // A value other than the endless -1 of the burst, so the check below shows that the file was
    // read.
    entries["duration"] = real(2.5);
    const std::string path = writePlist("burst.plist", entries);
    auto system = ParticleSystem::create(path);

    ASSERT_NE(system, nullptr);
    EXPECT_STREQ(system->typeName(), "ParticleSystem");
    EXPECT_EQ(system->getFileName(), path);
    EXPECT_FLOAT_EQ(system->getDuration(), 2.5f);
    // The system counts as active from its creation, although it holds no particle until it runs
    // in a scene.
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(system->getContentSize(), (engine::Size{0, 0}));
}

// With PrintTo, gtest shows the short name in its messages in place of the raw contents.
struct RefusalCase {
    const char* name;
    const char* contents; // nullptr: no file at all
    const char* reason;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class ParticleRefusals : public Particles, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ParticleRefusals, ReturnNothingAndLogTheFileAndTheReason) {
    const RefusalCase& c = GetParam();
    // The bare name stays in use when there is no file. The log line has to repeat the argument of
    // create exactly, so name holds whatever was passed: this text or the full path.
    std::string name = "missing.plist";
    if (c.contents) {
        name = writableDir() + c.name + ".plist";
        mediatest::writeFile(name, c.contents);
    }
    EXPECT_EQ(ParticleSystem::create(name), nullptr);
    EXPECT_TRUE(hasLine("log cannot load particles " + name + ": " + c.reason))
        << ::testing::PrintToString(allLines());
}

// The reasons form a ladder: no file, no property list, a list of another kind. OtherXml is
// well-formed XML and still gets the same reason as Garbage, since its root isn't a plist.
// SpriteSheet is told apart from OtherPlist, so it has a message of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleRefusals,
    ::testing::Values(
        RefusalCase{"Missing", nullptr, "file not found"},
        RefusalCase{"Garbage", "\x89PNG\x01\x02 <<< not & xml", "not an XML property list"},
        RefusalCase{"OtherXml", "<html><body>particles</body></html>", "not an XML property list"},
        RefusalCase{"SpriteSheet",
                    "<plist version=\"1.0\"><dict><key>frames</key><dict><key>a.png</key><dict/></dict>"
                    "<key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>",
                    "a sprite sheet, not a particle description"},
        RefusalCase{"OtherPlist", "<plist><dict><key>name</key><string>settings</string></dict></plist>",
                    "not a particle description"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each changed entry deviates from the usual form in one way, and the file is written without the
// XML header on top. One load has to cope with all of it at once.
TEST_F(Particles, ReadsLenientFiles) {
    PlistEntries entries = stillBurst();
    entries["maxParticles"] = integer(90);               // an integer where most files have a real
    entries["blendFuncSource"] = real(770);              // and a real where most have an integer
    entries["emitterType"] = integer(1);                 // radius mode ...
    entries["maxRadius"] = "<real>__maxRadius__</real>"; // ... with template placeholders
    entries["minRadius"] = "<real>__minRadius__</real>";
    entries["configName"] = text("sparkle");
    entries["absolutePosition"] = "<false/>";
    entries["yCoordFlipped"] = integer(-1);
    entries.erase("finishColorAlpha"); // missing: reads as 0
    auto system = ParticleSystem::create(writePlist("lenient.plist", entries, false));
    ASSERT_NE(system, nullptr);
    ParticleSystem* running = run(std::move(system));
    // Ten frames at 60 particles a second give ten particles, so maxParticles was read as 90
    // although it is an integer element.
    frames(10);

    EXPECT_EQ(running->getParticleCount(), 10u);
    // The emitter is at (32, 24) with y pointing up, while rows count from the top of the 48-pixel
    // screen, so row 23 is the one just above the middle. The low byte is alpha. With a finish
    // alpha of 0 the particles fade, so only some coverage is asked for, not full white.
    EXPECT_GT(shot().pixel(32, 23) & 0xff, 0u) << "radius 0: the particles sit on the emitter";
}

TEST_F(Particles, OddParticleCountsReadAsNoneOrTheLimit) {
    // Negative, infinite and undefined counts read as 0, a huge finite one stops at 100000, and a
    // fraction is cut off rather than rounded: 2.7 gives 2.
    const std::pair<const char*, int> cases[] = {
        {"nan", 0}, {"-nan", 0},       {"inf", 0}, {"-inf", 0},
        {"-5", 0},  {"1e300", 100000}, {"2.7", 2}, {"300", 300},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        PlistEntries entries = stillBurst();
        // The element is put together by hand to keep the spelling; real would print 1e300 as a
        // number of 301 digits.
        std::string element = "<real>";
        element.append(value).append("</real>");
        entries["maxParticles"] = element;
        // Dictionary and config are new for each value, so nothing carries over from the case
        // before.
        engine::PlistDictionary plist;
        engine::ParticleConfig config;
        std::string error;
        ASSERT_TRUE(plist.loadText(mediatest::plistText(entries), error)) << error;
        ASSERT_TRUE(engine::ParticleConfig::fromDictionary(plist, config, error)) << error;
        EXPECT_EQ(config.maxParticles, expected);
    }
}

// The element and file name are owned strings because some are built at run time from encoded
// pictures; the other texts are literals. A centre of 0 is a marker that selects the checks for
// the soft dot, not a colour to compare with.
struct TextureCase {
    const char* name;
    std::string imageData; // textureImageData element, or empty
    std::string fileName;  // textureFileName
    std::uint32_t centre;  // expected centre pixel, 0: the soft dot
    const char* log;       // expected log text after "particles FILE: ", or nullptr
    friend void PrintTo(const TextureCase& c, std::ostream* os) { *os << c.name; }
};

class ParticleTextures : public Particles, public ::testing::WithParamInterface<TextureCase> {};

TEST_P(ParticleTextures, ComeEmbeddedOrNamedOrAsASoftDot) {
    const TextureCase& c = GetParam();
    // The blue picture is written in all cases, into the same directory as the description, and is
    // used only if the description names it and no embedded picture could be decoded.
    const std::vector<std::uint8_t> blue = png(8, 8, 0x0000ffff);
    mediatest::writeFile(writableDir() + "blue.png", std::string(blue.begin(), blue.end()));
    PlistEntries entries = stillBurst();
    // The burst brings its own embedded white picture. Unless it is removed, the cases without
    // image data would draw that one and never reach the named file or the dot.
    entries.erase("textureImageData");
    if (!c.imageData.empty())
        entries["textureImageData"] = c.imageData;
    entries["textureFileName"] = text(c.fileName);
    const std::string path = writePlist("textured.plist", entries);
    auto system = ParticleSystem::create(path);
    ASSERT_NE(system, nullptr);
    run(std::move(system));
    // One frame emits exactly one particle, so the pixels show its texture once, without several
    // layers adding up their alpha.
    frames(1);
    const engine::Image image = shot();

    if (c.centre != 0) {
        EXPECT_TRUE(sameColor(image.pixel(32, 23), c.centre));
    } else {
        const std::uint32_t centre = image.pixel(32, 23);
        // Red is compared with blue: equal channels mean grey.
        EXPECT_EQ(centre >> 24, (centre >> 8) & 0xff) << "grey over transparent black: the dot is white";
        EXPECT_GT(centre & 0xff, 0x90u) << "nearly opaque in the middle";
        // The particle covers columns 28 to 35 and rows 20 to 27, so (29, 20) lies close to its
        // top left corner.
        EXPECT_LT(image.pixel(29, 20) & 0xff, centre & 0xff) << "fading to the rim";
    }
    // A null log means that nothing is checked here, not that the log must be empty.
    if (c.log) {
        EXPECT_TRUE(hasLine("log particles " + path + ": " + c.log)) << ::testing::PrintToString(allLines());
    }
}

// Together the cases fix the order of choice: embedded picture, then named file, then soft dot.
// BrokenEmbeddedThenNamed needs both the blue pixel and the log line, so a decoding failure is
// reported and yet doesn't stop the loading.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleTextures,
    ::testing::Values(TextureCase{"EmbeddedPng", embedded(png(8, 8, 0xff0000ff)), "", 0xff0000ff, nullptr},
                      TextureCase{"EmbeddedTiff", embedded(mediatest::tiff(8, 8, 0x00ff00ff)), "", 0x00ff00ff,
                                  nullptr},
                      TextureCase{"NamedFile", "", "blue.png", 0x0000ffff, nullptr},
                      TextureCase{"BrokenEmbeddedThenNamed", text("H4sIAAAAbroken"), "blue.png", 0x0000ffff,
                                  "cannot decode textureImageData"},
                      TextureCase{"Neither", "", "missing.png", 0,
                                  "no texture picture \"missing.png\", drawing a soft dot"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Particles, LoadTheGamesEffectFiles) {
    for (const char* name : {"hidden_obj_touch_partical.plist", "hideen_obj_hint_partical.plist"}) {
        auto system = ParticleSystem::create(name);
        ASSERT_NE(system, nullptr) << name;
        // Each round starts a new scene. The pointer belongs to the scene of its own round and is
        // not used after it.
        ParticleSystem* running = run(std::move(system));
        frames(6);
        EXPECT_GT(running->getParticleCount(), 0u) << name;
    }
    // Falling back to another texture writes a log line, so an empty log also shows that both
    // effects found their pictures.
    EXPECT_TRUE(lines(engine::EffectKind::Log).empty()) << ::testing::PrintToString(allLines());
}

} // namespace
