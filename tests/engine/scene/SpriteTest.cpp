/*
 * Checks how a sprite takes its content size from its texture and what it hands to the canvas when
 * drawn. SetUp writes two small pictures into the writable directory and adds that directory to
 * the search paths, so the tests load them by bare file name. Drawing goes to a RecordingCanvas,
 * whose list of draws is then inspected.
 */
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/engine/PictureFiles.h"
#include "tests/support/engine/RecordingCanvas.h"

#include "engine/base/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SpriteTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::instance().addSearchPath(writableDir());
        // The two pictures differ in both dimensions, so a size left over from the previous
        // picture shows up.
        ASSERT_TRUE(
            enginetest::writePicture(writableDir() + "sprite wide.png", 40, 10, {255, 255, 255, 255}));
        ASSERT_TRUE(
            enginetest::writePicture(writableDir() + "sprite tall (b).jpg", 8, 30, {0, 0, 0, 255}, true));
    }
};

TEST_F(SpriteTest, TakesItsSizeFromThePictureAndFollowsNewPictures) {
    auto sprite = Sprite::create("sprite wide.png");
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->getContentSize(), (Size{40, 10}));
    EXPECT_EQ(sprite->getPictureName(), "sprite wide.png");

    sprite->setPosition(100, 50);
    sprite->setPicture("sprite tall (b).jpg");
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 30}));
    EXPECT_EQ(sprite->getPictureName(), "sprite tall (b).jpg");
    // The centred anchor works with the new size: 100 - 8 / 2 = 96 and 50 - 30 / 2 = 35.
    EXPECT_EQ(sprite->boundingBox(), (Rect{{96, 35}, {8, 30}}));
}

TEST_F(SpriteTest, DrawsItsWholePictureWithItsColourAndOpacity) {
    auto sprite = Sprite::create("sprite wide.png");
    sprite->setColor({255, 255, 0});
    sprite->setOpacity(128);
    const Transform world = Transform::translation(7, 9) * Transform::scaling(2, 3);
    enginetest::RecordingCanvas canvas;
    sprite->draw(canvas, world);

    ASSERT_EQ(canvas.draws.size(), 1u);
    const auto& draw = canvas.draws[0];
    EXPECT_EQ(draw.textureId, sprite->getTexture()->id());
    EXPECT_EQ(draw.source, (Rect{{0, 0}, {40, 10}}));
    // The size stays that of the picture; the scale of 2 by 3 travels in the world transform alone
    // and must not be applied twice.
    EXPECT_EQ(draw.destSize, (Size{40, 10}));
    EXPECT_EQ(draw.world.apply({1, 1}), world.apply({1, 1}));
    EXPECT_EQ(draw.tint.color, (Color3{255, 255, 0}));
    EXPECT_EQ(draw.tint.opacity, 128);
}

TEST_F(SpriteTest, MissingPictureShowsTheLoggedPlaceholder) {
    auto first = Sprite::create("Lost Picture (3).png");
    // The same missing name is asked for twice, yet the log must hold a single line for it. Both
    // sprites take the placeholder's 64 by 64 size and can be drawn.
    auto second = Sprite::create("Lost Picture (3).png");
    EXPECT_EQ(first->getContentSize(), (Size{64, 64}));
    EXPECT_TRUE(first->getTexture()->isPlaceholder());
    EXPECT_EQ(first->getPictureName(), "Lost Picture (3).png");
    EXPECT_EQ(countLines("log cannot load picture Lost Picture (3).png"), 1);

    enginetest::RecordingCanvas canvas;
    second->draw(canvas, Transform::identity());
    ASSERT_EQ(canvas.draws.size(), 1u);
    EXPECT_EQ(canvas.draws[0].destSize, (Size{64, 64}));
}

TEST_F(SpriteTest, WithoutATextureItHasNoSizeAndDrawsNothing) {
    auto sprite = Sprite::create("sprite wide.png");
    // Clearing the texture must also reset the 40 by 10 size taken from it.
    sprite->setTexture(nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size{0, 0}));
    enginetest::RecordingCanvas canvas;
    sprite->draw(canvas, Transform::identity());
    EXPECT_TRUE(canvas.draws.empty());
}

} // namespace
