/*
 * Draws small scenes through the SDL canvas and checks the resulting pixels and the number of
 * texture copies the canvas holds. Some tests go through a render target; those that need the
 * canvas itself build an OwnRenderer, an SdlCanvas on it and a NodeRenderer on that, and call
 * drawFrame once per frame. Positions in a scene count upwards from the bottom while rows of an
 * image count downwards from the top, so on a screen 48 high, row 35 shows y 12 to 13.
 */
#include "tests/engine/render/OwnRenderer.h"
#include "tests/engine/render/TestNodes.h"
#include "tests/support/engine/MediaTestSupport.h"

#include "engine/render/NodeRenderer.h"
#include "engine/render/SdlCanvas.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using engine::Node;
using mediatest::AdditiveSwatch;
using mediatest::OwnRenderer;
using mediatest::QuadNode;
using mediatest::sameColor;
using mediatest::solidSprite;
using mediatest::solidTexture;

class Canvas : public mediatest::SmallScreen {};

TEST_F(Canvas, AReplacedPictureIsNeverShownFromAStaleCopy) {
    // One target draws both frames, so anything it kept of the red picture is still there when the
    // blue one comes.
    engine::RenderTarget target(mediatest::kWidth, mediatest::kHeight);
    auto scene = engine::Scene::create();
    auto* sprite = scene->addChild(solidSprite(16, 16, 0xff0000ff));
    sprite->setPosition(32, 24);
    target.draw(*scene);
    ASSERT_TRUE(sameColor(target.readPixels().pixel(32, 24), 0xff0000ff));

    // The red texture is freed first, so the blue one may well take its memory.
    sprite->setTexture(nullptr);
    sprite->setTexture(solidTexture(16, 16, 0x0000ffff));
    target.clear();
    target.draw(*scene);
    EXPECT_TRUE(sameColor(target.readPixels().pixel(32, 24), 0x0000ffff));
}

TEST_F(Canvas, DropsTheCopiesOfPicturesNoLongerDrawn) {
    // Locals are destroyed in reverse order, so the SDL renderer outlives the canvas that draws
    // with it.
    OwnRenderer own(mediatest::kWidth, mediatest::kHeight);
    engine::SdlCanvas canvas(own.renderer());
    engine::NodeRenderer renderer(canvas);
    auto scene = engine::Scene::create();
    auto* sprite = scene->addChild(solidSprite(8, 8, 0xffffffff));
    sprite->setPosition(32, 24);
    for (int frame = 0; frame < 100; ++frame) {
        // Each frame brings a new texture object, so without eviction the count would reach 100.
        sprite->setTexture(solidTexture(8, 8, 0xff000000u | static_cast<std::uint32_t>(frame)));
        renderer.drawFrame(*scene, {0, 0, 0, 255});
    }
    // The copy drawn last may stay along with those of the kKeepFrames frames before it.
    EXPECT_LE(canvas.cachedTextureCount(), engine::SdlCanvas::kKeepFrames + 1);

    sprite->setVisible(false);
    // The loop includes its upper bound and so draws kKeepFrames + 1 frames without the sprite,
    // enough for the last copy to go as well.
    for (std::uint64_t frame = 0; frame <= engine::SdlCanvas::kKeepFrames; ++frame)
        renderer.drawFrame(*scene, {0, 0, 0, 255});
    EXPECT_EQ(canvas.cachedTextureCount(), 0u);
}

TEST_F(Canvas, AdditiveBlendingAddsTheWeightedColour) {
    auto scene = engine::Scene::create();
    scene->addChild(solidSprite(64, 48, 0x2040ffff))->setPosition(32, 24);
    auto* swatch = scene->addChild(std::make_unique<AdditiveSwatch>(solidTexture(16, 16, 0xff4000ff)));
    swatch->setPosition(24, 16);
    swatch->setOpacity(128);
    const engine::Image image = render(*scene);

    // Opacity 128 halves the source: red 32 + 128 = 160 (a0), green 64 + 32 = 96 (60), while blue
    // gains nothing and stays at 255.
    EXPECT_TRUE(sameColor(image.pixel(30, 24), 0xa060ffff)) << "(32, 64, 255) + (255, 64, 0) * 0.5";
    EXPECT_TRUE(sameColor(image.pixel(4, 4), 0x2040ffff));
}

TEST_F(Canvas, DrawsAlignedAndTurnedQuads) {
    auto scene = engine::Scene::create();
    std::vector<engine::Canvas::Quad> quads(2);
    quads[0].corners[0] = {4, 4}; // aligned, x 4..20, y 4..20
    quads[0].corners[1] = {20, 4};
    quads[0].corners[2] = {20, 20};
    quads[0].corners[3] = {4, 20};
    const float r = 12;
    const engine::Vec2 centre{44, 24};
    for (int i = 0; i < 4; ++i) { // a diamond: the square turned by 45 degrees
        // Starting at -90 degrees puts the corners at (44, 12), (56, 24), (44, 36) and (32, 24),
        // anticlockwise from the bottom like those of the aligned quad.
        const float angle = static_cast<float>(std::numbers::pi * (i - 1) / 2);
        quads[1].corners[i] = {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
    }
    quads[1].tint = {{0, 255, 0}, 255};
    scene->addChild(std::make_unique<QuadNode>(solidTexture(8, 8, 0xffffffff), quads));
    const engine::Image image = render(*scene);

    EXPECT_TRUE(sameColor(image.pixel(12, 35), 0xffffffff));
    EXPECT_TRUE(sameColor(image.pixel(3, 35), 0x00000000));
    EXPECT_TRUE(sameColor(image.pixel(44, 24), 0x00ff00ff)) << "diamond centre";
    // This pixel's middle is (34.5, 33.5), 9.5 from the centre each way; 9.5 + 9.5 = 19 exceeds
    // the radius of 12, though the point is inside the box around the diamond.
    EXPECT_TRUE(sameColor(image.pixel(34, 14), 0x00000000)) << "corner of its box, outside the diamond";
}

TEST_F(Canvas, NodeRendererDrawsOverAWindowsRenderer) {
    OwnRenderer own(mediatest::kWidth, mediatest::kHeight);
    engine::SdlCanvas canvas(own.renderer());
    engine::NodeRenderer renderer(canvas);
    auto scene = engine::Scene::create();
    scene->setAnchorPoint({0.5f, 0});
    // Scaled about its bottom edge, the scene fills y 0 to 24, which is rows 24 to 47; the rows
    // above keep the red background.
    scene->setScaleY(0.5f);
    scene->addChild(solidSprite(64, 48, 0xffffffff))->setPosition(32, 24);
    renderer.drawFrame(*scene, {255, 0, 0, 255});
    // This has to follow drawFrame, whose background would otherwise cover it. Half of the 4 x 4
    // square is off the screen each way, leaving columns 0 and 1 of rows 46 and 47.
    renderer.draw(*solidSprite(4, 4, 0x00ff00ff)); // a lone node at the origin, anchor in its middle

    Uint32 pixels[mediatest::kWidth * mediatest::kHeight];
    // RGBA8888 is a packed format with red in the highest byte, so each Uint32 compares directly
    // with an 0xRRGGBBAA value; the pitch is given in bytes, hence the 4.
    SDL_RenderReadPixels(own.renderer(), nullptr, SDL_PIXELFORMAT_RGBA8888, pixels, mediatest::kWidth * 4);
    EXPECT_TRUE(sameColor(pixels[10 * mediatest::kWidth + 32], 0xff0000ff))
        << "banner room shows the background";
    EXPECT_TRUE(sameColor(pixels[30 * mediatest::kWidth + 32], 0xffffffff));
    EXPECT_TRUE(sameColor(pixels[47 * mediatest::kWidth + 1], 0x00ff00ff));
}

} // namespace
