/*
 * Loads small picture files through the texture cache and checks the size, pixels, name and
 * identity of what comes back. Before a test the fixture writes three pictures to the writable
 * directory and adds that directory to the search paths, so tests ask for them by bare file name.
 * Sprites act as outside holders of a texture, which shows what the cache may drop and what must
 * stay valid. The placeholder and decoding tests go past the cache and call Texture directly.
 */
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/engine/PictureFiles.h"
#include "tests/support/engine/RecordingCanvas.h"

#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

using namespace engine;

namespace {

class TextureCacheTest : public enginetest::EngineFixture {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs against missing
    // pictures.
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::instance().addSearchPath(writableDir());
        ASSERT_TRUE(enginetest::writePicture(writableDir() + "cache red.png", 30, 20, {255, 0, 0, 255}));
        ASSERT_TRUE(
            enginetest::writePicture(writableDir() + "cache blue.jpg", 16, 24, {0, 0, 255, 255}, true));
        ASSERT_TRUE(
            enginetest::writePicture(writableDir() + "Btn Back (2) copy.png", 12, 10, {0, 255, 0, 255}));
    }
    TextureCache& cache() { return Director::instance().getTextureCache(); }
};

TEST_F(TextureCacheTest, LoadsPicturesThroughTheSearchPathsWithTheirSizeAndColour) {
    struct Case {
        const char* name;
        int width, height;
        SDL_Color colour;
    };
    const Case cases[] = {
        {"cache red.png", 30, 20, {255, 0, 0, 255}},
        {"cache blue.jpg", 16, 24, {0, 0, 255, 255}},
        {"Btn Back (2) copy.png", 12, 10, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = cache().addImage(c.name);
        ASSERT_NE(texture, nullptr);
        EXPECT_FALSE(texture->isPlaceholder());
        // The texture keeps the name it was asked for, not the path where the search found it.
        EXPECT_EQ(texture->name(), c.name);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        ASSERT_NE(texture->surface(), nullptr);
        EXPECT_EQ(texture->surface()->format->format, SDL_PIXELFORMAT_ARGB8888);
        SDL_Color pixel = enginetest::pixelOf(texture->surface(), c.width / 2, c.height / 2);
        EXPECT_NEAR(pixel.r, c.colour.r, 3); // JPEG is lossy
        EXPECT_NEAR(pixel.g, c.colour.g, 3);
        EXPECT_NEAR(pixel.b, c.colour.b, 3);
        EXPECT_EQ(pixel.a, 255);
        // Pointers are compared, so an equal picture loaded a second time would fail.
        EXPECT_EQ(cache().addImage(c.name), texture) << "a second request is served from the cache";
    }
    EXPECT_EQ(cache().size(), 3u);
    EXPECT_TRUE(lines(EffectKind::Log).empty());
}

TEST_F(TextureCacheTest, MissingOrUnreadablePictureIsLoggedOnceAndServedAsPlaceholder) {
    // The temporary stream dies at the end of this statement, which flushes and closes the file
    // before the cache reads it.
    std::ofstream(writableDir() + "broken.png") << "not a picture";
    for (const char* name : {"nowhere (1).png", "broken.png"}) {
        SCOPED_TRACE(name);
        auto first = cache().addImage(name);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isPlaceholder());
        EXPECT_EQ(first->width(), 64);
        EXPECT_EQ(first->height(), 64);
        EXPECT_EQ(first->name(), name);
        cache().addImage(name);
        // With the cache emptied, the third request finds no stored placeholder. The count of 1
        // below therefore shows that the record of what was logged outlives the cached textures.
        cache().removeAllTextures();
        cache().addImage(name);
        EXPECT_EQ(countLines(std::string("log cannot load picture ") + name), 1);
    }
}

TEST_F(TextureCacheTest, PlaceholderIsAVisibleCheckerOfMagentaAndBlack) {
    auto texture = Texture::placeholder("gone.png");
    ASSERT_NE(texture->surface(), nullptr);
    SDL_Color first = enginetest::pixelOf(texture->surface(), 0, 0);
    // The colour has changed 8 pixels along the row, so the first square is at most 8 wide.
    SDL_Color next = enginetest::pixelOf(texture->surface(), 8, 0);
    EXPECT_EQ((std::array<int, 4>{first.r, first.g, first.b, first.a}),
              (std::array<int, 4>{255, 0, 255, 255}));
    EXPECT_EQ((std::array<int, 4>{next.r, next.g, next.b, next.a}), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST_F(TextureCacheTest, RemoveAllTexturesLeavesTheSpritesTexturesValid) {
    auto sprite = Sprite::create("cache red.png");
    const std::uint64_t id = sprite->getTexture()->id();
    cache().removeAllTextures();
    EXPECT_EQ(cache().size(), 0u);

    enginetest::RecordingCanvas canvas;
    sprite->draw(canvas, Transform::identity());
    ASSERT_EQ(canvas.draws.size(), 1u);
    EXPECT_EQ(canvas.draws[0].textureId, id);
    // Readable pixels show that the sprite shares ownership: the cache has already let go of its
    // reference.
    EXPECT_EQ(enginetest::pixelOf(sprite->getTexture()->surface(), 1, 1).r, 255);

    auto reloaded = cache().addImage("cache red.png");
    EXPECT_NE(reloaded->id(), id) << "the cache loads the file again, under a fresh id";
}

TEST_F(TextureCacheTest, RemoveUnusedTexturesDropsOnlyWhatNoSpriteHolds) {
    auto kept = Sprite::create("cache red.png");
    // The returned pointer is dropped at once, so no sprite or local variable holds the blue
    // picture.
    cache().addImage("cache blue.jpg");
    ASSERT_EQ(cache().size(), 2u);
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().size(), 1u);
    EXPECT_EQ(cache().addImage("cache red.png"), kept->getTexture());
}

TEST_F(TextureCacheTest, TextureDecodesBytesAndConvertsSurfaces) {
    std::ifstream file(writableDir() + "cache red.png", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto decoded = Texture::loadMemory(bytes.data(), bytes.size(), "bytes");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 30);
    // A direct load reports failure as null; the placeholder appears when the request goes through
    // the cache.
    EXPECT_EQ(Texture::loadMemory("junk", 4, "junk"), nullptr);
    EXPECT_EQ(Texture::loadFile(writableDir() + "absent.png", "absent.png"), nullptr);

    // 24 bits and an alpha mask of 0: the source has no alpha, so the converted pixel must come
    // out opaque.
    SDL_Surface* rgb = SDL_CreateRGBSurface(0, 5, 4, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 10, 20, 30));
    Texture converted(rgb, "converted");
    EXPECT_EQ(converted.surface()->format->format, SDL_PIXELFORMAT_ARGB8888);
    SDL_Color pixel = enginetest::pixelOf(converted.surface(), 4, 3);
    EXPECT_EQ((std::array<int, 4>{pixel.r, pixel.g, pixel.b, pixel.a}),
              (std::array<int, 4>{10, 20, 30, 255}));
    EXPECT_NE(converted.id(), decoded->id());
}

} // namespace
