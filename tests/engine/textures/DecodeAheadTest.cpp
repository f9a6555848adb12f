/*
 * Checks that decoding pictures ahead of time does not change what addImage later returns. SetUp
 * puts a red PNG, a blue JPEG and a file that is no picture into the writable directory; the tests
 * name some of them to decodeAhead and then ask the texture cache for them. Pictures decoded but
 * not yet asked for show in aheadCount(), and scene switches and the cache's remove calls end the
 * life of what is kept.
 */
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/engine/PictureFiles.h"

#include "engine/base/FastPaths.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class DecodeAhead : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::instance().addSearchPath(writableDir());
        ASSERT_TRUE(enginetest::writePicture(writableDir() + "ahead red.png", 30, 20, {255, 0, 0, 255}));
        ASSERT_TRUE(
            enginetest::writePicture(writableDir() + "ahead blue.jpg", 16, 24, {0, 0, 255, 255}, true));
        // This file is found but cannot be decoded, a different failure from a name that does not
        // exist.
        std::ofstream(writableDir() + "ahead broken.png") << "not a picture";
    }
    void TearDown() override {
        // The switch is static and outlives the fixture, so a test that turned it off would
        // otherwise change the tests after it.
        FastPaths::setEnabled(true);
        EngineFixture::TearDown();
    }
    // Fetched anew on each call, so that it still leads to the current cache after
    // Director::resetInstance().
    TextureCache& cache() { return Director::instance().getTextureCache(); }

    // Plain values copied out of a texture, so that two runs can be compared after the first run's
    // textures have been dropped.
    struct Seen {
        int width, height;
        bool placeholder;
        SDL_Color centre;
        std::uint64_t id;
    };
    // What addImage gives for each name, in this order, with the log lines it wrote.
    std::vector<Seen> ask(const std::vector<std::string>& names) {
        std::vector<Seen> seen;
        for (const std::string& name : names) {
            auto t = cache().addImage(name);
            seen.push_back({t->width(), t->height(), t->isPlaceholder(),
                            enginetest::pixelOf(t->surface(), t->width() / 2, t->height() / 2), t->id()});
        }
        return seen;
    }
};

TEST_F(DecodeAhead, GivesWhatAPlainLoadGivesInTheOrderAsked) {
    const std::vector<std::string> names = {"ahead blue.jpg", "nowhere.png", "ahead broken.png",
                                            "ahead red.png"};
    FastPaths::setEnabled(false);
    const std::vector<Seen> plain = ask(names);
    const std::vector<std::string> plainLog = lines(EffectKind::Log);
    // Textures and Director are both dropped, so the second run cannot be served from the first
    // one's cache.
    cache().removeAllTextures();
    Director::resetInstance();
    clearEffects();

    FastPaths::setEnabled(true);
    // Named in the reverse of the order asked for, so the rising ids below must come from the
    // asking and not from the decoding.
    cache().decodeAhead({"ahead red.png", "ahead broken.png", "nowhere.png", "ahead blue.jpg"});
    EXPECT_TRUE(lines(EffectKind::Log).empty()) << "a missing picture is told when it is asked for";
    const std::vector<Seen> ahead = ask(names);
    EXPECT_EQ(lines(EffectKind::Log), plainLog);
    EXPECT_EQ(plainLog.size(), 2u);
    ASSERT_EQ(ahead.size(), plain.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(ahead[i].width, plain[i].width);
        EXPECT_EQ(ahead[i].height, plain[i].height);
        EXPECT_EQ(ahead[i].placeholder, plain[i].placeholder);
        // SDL_Color has no equality operator. As ints the channels also print as numbers when the
        // check fails. The JPEG is compared with its plain load because lossy compression may
        // shift the colour.
        EXPECT_EQ(
            (std::array<int, 4>{ahead[i].centre.r, ahead[i].centre.g, ahead[i].centre.b, ahead[i].centre.a}),
            (std::array<int, 4>{plain[i].centre.r, plain[i].centre.g, plain[i].centre.b, plain[i].centre.a}));
        if (i > 0) {
            EXPECT_GT(ahead[i].id, ahead[i - 1].id) << "textures come to be in the order they are asked for";
        }
    }
    EXPECT_EQ(cache().aheadCount(), 0u);
}

TEST_F(DecodeAhead, KeepsWhatTheIncomingSceneNamedUntilTheSwitchAfter) {
    Director::instance().runWithScene(Scene::create());
    auto next = Scene::create();
    next->addChild(Sprite::create("ahead red.png"));
    // Called before replaceScene, so the names count as belonging to the scene about to come in
    // and must survive the switch to it.
    cache().decodeAhead({"ahead red.png", "ahead blue.jpg"}); // blue: for an overlay still to come
    Director::instance().replaceScene(std::move(next));
    frames(1);
    // The sum covers both states, pixels still waiting and finished textures: red and blue count
    // once each.
    EXPECT_EQ(cache().size() + cache().aheadCount(), 2u) << "kept while the scene that named them runs";
    // Nothing holds this texture once the line is done, so the same id a frame later shows that
    // the cache kept it.
    const std::uint64_t blue = cache().addImage("ahead blue.jpg")->id();
    frames(1);
    EXPECT_EQ(cache().addImage("ahead blue.jpg")->id(), blue) << "decoded once";

    Director::instance().replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(cache().size(), 0u);
    EXPECT_EQ(cache().aheadCount(), 0u);

    cache().decodeAhead({"ahead red.png"});
    // This first switch brings in the scene that red was named for; the second one ends it, and
    // red goes unused.
    Director::instance().replaceScene(Scene::create());
    frames(1);
    Director::instance().replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(cache().aheadCount(), 0u) << "never asked for: gone with the scene";
}

TEST_F(DecodeAhead, ListsThePicturesDecodedInTheOrderNamedWhileTheirTexturesAreCached) {
    cache().decodeAhead({"ahead red.png", "ahead broken.png", "ahead blue.jpg"});
    // Asked for in the opposite order to the naming, to show that the list follows the naming.
    const std::uint64_t blue = cache().addImage("ahead blue.jpg")->id();
    const std::uint64_t red = cache().addImage("ahead red.png")->id();
    cache().addImage("ahead broken.png");
    std::vector<TextureCache::AheadPicture> listed = cache().aheadPictures();
    ASSERT_EQ(listed.size(), 2u) << "a broken file gives no pixels";
    EXPECT_EQ(listed[0].textureId, red);
    EXPECT_EQ(listed[1].textureId, blue);

    // The sprite keeps the blue texture in use while nothing holds the red one, so the clean-up
    // can take red alone.
    auto sprite = Sprite::create("ahead blue.jpg");
    cache().removeUnusedTextures();
    cache().removeUnusedTextures();
    listed = cache().aheadPictures();
    ASSERT_EQ(listed.size(), 1u) << "red left the cache";
    EXPECT_EQ(listed[0].textureId, blue);
    // Unlike the clean-up of unused textures, this empties the list even though the sprite still
    // holds blue.
    cache().removeAllTextures();
    EXPECT_TRUE(cache().aheadPictures().empty());
}

TEST_F(DecodeAhead, TheFileFoundWhenAskedWins) {
    const std::string front = writableDir() + "front/";
    std::filesystem::create_directories(front);
    ASSERT_TRUE(enginetest::writePicture(front + "ahead red.png", 4, 4, {0, 255, 0, 255}));
    cache().decodeAhead({"ahead red.png"});
    // The red picture decoded above came from the writable directory, 30 by 20. With front now
    // searched first, the same name leads to the 4 by 4 green one, so pixels kept under the bare
    // name alone would be wrong.
    FileUtils::instance().setSearchPaths({front, writableDir()});
    auto texture = cache().addImage("ahead red.png");
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(enginetest::pixelOf(texture->surface(), 1, 1).g, 255);
}

TEST_F(DecodeAhead, NothingAheadWhileTheFastPathsAreOff) {
    FastPaths::setEnabled(false);
    cache().decodeAhead({"ahead red.png"});
    EXPECT_EQ(cache().aheadCount(), 0u);
    cache().addImage("ahead red.png");
    // With nothing decoded ahead, an unheld texture goes at the first clean-up.
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().size(), 0u);
}

} // namespace
