/*
 * Creates particle systems repeatedly from the same files and checks that they share one cached
 * reading and one picture, with the same results and log lines as an uncached reading. Turning
 * FastPaths off bypasses the cache and gives the tests a plain reading to compare with. Cached
 * descriptions and their textures live with the scene, so the later tests replace the scene and
 * run a frame before they look at the cache sizes.
 */
#include "tests/engine/particles/ParticleFixture.h"
#include "tests/support/engine/RecordingCanvas.h"

#include "engine/base/FastPaths.h"
#include "engine/base/FileUtils.h"
#include "engine/particles/ParticleCache.h"
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

namespace {

using engine::Director;
using engine::FastPaths;
using engine::ParticleCache;
using engine::ParticleSystem;
using mediatest::embedded;
using mediatest::Particles;
using mediatest::PlistEntries;
using mediatest::png;
using mediatest::real;
using mediatest::stillBurst;
using mediatest::text;

class ParticleCaching : public Particles {
protected:
    // The switch is static and would carry over into later tests, so it is turned on again here,
    // even when a test stopped early.
    void TearDown() override {
        FastPaths::setEnabled(true);
        Particles::TearDown();
    }
    // The texture id a system draws with, after it emitted a little.
    static std::uint64_t textureOf(ParticleSystem& system) {
        // A system without particles may draw no quads, so it is aged a little first; a result of
        // 0 means that nothing was drawn.
        system.update(0.1f);
        enginetest::RecordingCanvas canvas;
        system.draw(canvas, engine::Transform::identity());
        return canvas.quadDraws.empty() ? 0 : canvas.quadDraws.front().textureId;
    }
};

TEST_F(ParticleCaching, EveryBurstIsANewSystemOfOneReadingOfTheFile) {
    const std::string path = writePlist("burst.plist", stillBurst());
    auto first = ParticleSystem::create(path);
    auto second = ParticleSystem::create(path);
    ASSERT_TRUE(first && second);
    // The cache counts files, not systems: two bursts of one path make one entry.
    EXPECT_EQ(ParticleCache::current().size(), 1u);
    first->update(0.5f);
    EXPECT_GT(first->getParticleCount(), 0u);
    EXPECT_EQ(second->getParticleCount(), 0u) << "each system ages on its own";
    // A setter on one burst must not write through to the shared description, so the second keeps
    // the -1 it was created with.
    first->setDuration(0.1f);
    EXPECT_FLOAT_EQ(second->getDuration(), -1.0f);
    const std::uint64_t picture = textureOf(*first);
    // Needed before the comparison, as two systems that drew nothing would both give 0 and look
    // equal.
    EXPECT_NE(picture, 0u);
    EXPECT_EQ(textureOf(*second), picture) << "one picture for every burst of the file";

    FastPaths::setEnabled(false);
    auto fresh = ParticleSystem::create(path);
    EXPECT_NE(textureOf(*fresh), picture) << "without the cache each system reads the file";
}

TEST_F(ParticleCaching, AnEditedFileIsReadAgain) {
    PlistEntries entries = stillBurst();
    // The path stays the same and only the content changes, from 1.5 to 2.5 and then to a sprite
    // sheet, so a cache that went by path alone would fail here.
    entries["duration"] = real(1.5);
    const std::string path = writePlist("edited.plist", entries);
    EXPECT_FLOAT_EQ(ParticleSystem::create(path)->getDuration(), 1.5f);
    entries["duration"] = real(2.5);
    writePlist("edited.plist", entries);
    EXPECT_FLOAT_EQ(ParticleSystem::create(path)->getDuration(), 2.5f);
    mediatest::writeFile(path, "<plist><dict><key>frames</key><dict/></dict></plist>");
    EXPECT_EQ(ParticleSystem::create(path), nullptr);
    EXPECT_TRUE(
        hasLine("log cannot load particles " + path + ": a sprite sheet, not a particle description"));
}

TEST_F(ParticleCaching, EveryCreateLogsWhatAFreshReadingWould) {
    PlistEntries entries = stillBurst();
    // Both picture sources fail: the embedded data cannot be decoded and the named file does not
    // exist. The system is still created, with a soft dot and a log line for each failure.
    entries["textureImageData"] = text("H4sIAAAAbroken");
    entries["textureFileName"] = text("missing.png");
    const std::string fallback = writePlist("fallback.plist", entries);
    const std::string sheet = writableDir() + "sheet.plist";
    mediatest::writeFile(sheet, "<plist><dict><key>frames</key><dict/></dict></plist>");
    const std::vector<std::string> expected = {
        "log particles " + fallback + ": cannot decode textureImageData",
        "log particles " + fallback + ": no texture picture \"missing.png\", drawing a soft dot",
        "log cannot load particles " + sheet + ": a sprite sheet, not a particle description",
        "log cannot load particles nowhere.plist: file not found",
    };
    // The uncached round sets the standard, the first cached round starts using the cache, and the
    // second meets what the first left. Warnings and failures must be logged again each time, in
    // the same order.
    for (bool cached : {false, true, true}) {
        SCOPED_TRACE(cached);
        FastPaths::setEnabled(cached);
        clearEffects();
        EXPECT_NE(ParticleSystem::create(fallback), nullptr);
        EXPECT_EQ(ParticleSystem::create(sheet), nullptr);
        EXPECT_EQ(ParticleSystem::create("nowhere.plist"), nullptr);
        EXPECT_EQ(lines(engine::EffectKind::Log), expected);
    }
}

TEST_F(ParticleCaching, ReadAheadGivesThePictureOfAPlainReadAndLivesWithItsScene) {
    PlistEntries entries = stillBurst();
    entries["textureImageData"] = embedded(png(8, 8, 0xff0000ff));
    const std::string path = writePlist("ahead.plist", entries);

    // The reference picture: ten frames of the same file without the cache.
    FastPaths::setEnabled(false);
    run(ParticleSystem::create(path));
    frames(10);
    const engine::Image plain = shot();
    FastPaths::setEnabled(true);

    // The next scene names the file while it is set up, then takes over.
    auto scene = engine::Scene::create();
    // The list may name a file that does not exist; setting up the scene goes on regardless.
    ParticleSystem::decodeAhead({path, "nowhere.plist"});
    engine::ParticleSystem* ahead = scene->addChild(ParticleSystem::create(path));
    ahead->setPosition({32, 24});
    Director::instance().replaceScene(std::move(scene));
    // Drops what the setup emitted, so the log check below covers only the frames that follow.
    clearEffects();
    // The scene switch happens in this frame. With the nine after it the burst has run ten frames,
    // as many as the reference, so the pixels can be compared exactly.
    frames(1);
    frames(9);
    EXPECT_EQ(shot().rgba, plain.rgba);
    EXPECT_TRUE(lines(engine::EffectKind::Log).empty()) << ::testing::PrintToString(allLines());
    // The entry was used while the new scene was being set up, so it survives the switch to that
    // scene.
    EXPECT_EQ(ParticleCache::current().size(), 1u);

    // A scene that names nothing: what the last one used goes with it.
    Director::instance().replaceScene(engine::Scene::create());
    frames(1);
    EXPECT_EQ(ParticleCache::current().size(), 0u);
}

TEST_F(ParticleCaching, APictureFileGoesAtTheSwitchThatDropsItsLastDescription) {
    // Lets the bare name "spark.png" in the description be found in the writable directory.
    engine::FileUtils::instance().addSearchPath(writableDir());
    const std::vector<std::uint8_t> picture = png(8, 8, 0xff0000ff);
    mediatest::writeFile(writableDir() + "spark.png", std::string(picture.begin(), picture.end()));
    PlistEntries entries = stillBurst();
    // Without embedded data the system has to take its picture from the file, which puts it into
    // the texture cache.
    entries.erase("textureImageData");
    entries["textureFileName"] = text("spark.png");
    run(ParticleSystem::create(writePlist("spark.plist", entries)));
    frames(1);
    engine::TextureCache& textures = Director::instance().getTextureCache();
    // Asserted first, since an empty texture cache would make the final check pass without proving
    // anything.
    ASSERT_EQ(textures.size(), 1u);

    Director::instance().replaceScene(engine::Scene::create());
    frames(1);
    // Description and texture go in the same switch: the texture must not linger until the next
    // one because the description still held it.
    EXPECT_EQ(ParticleCache::current().size(), 0u);
    EXPECT_EQ(textures.size(), 0u);
}

} // namespace
