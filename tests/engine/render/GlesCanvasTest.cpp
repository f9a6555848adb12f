/*
 * Checks the GL canvas against the software one and by itself. Builder functions make small scenes
 * that each stress one part of drawing, and the agreement test renders the same scene through both
 * backends and compares the images within a tolerance. The other tests look at what a comparison
 * can't show: the direction of rows read back, the number of draw calls per frame and the
 * behaviour of a target that couldn't be created. Positions count from the bottom left, image rows
 * from the top, and colours are 0xRRGGBBAA.
 */
#include "tests/engine/render/GlesTestSupport.h"
#include "tests/engine/render/TestNodes.h"
#include "tests/support/engine/ImageCompare.h"

#include "engine/render/GlesCanvas.h"
#include "engine/render/NodeRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/textures/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using engine::Node;
using engine::Scene;
using mediatest::solidSprite;
using mediatest::solidTexture;

// The texture is shared, so several sprites can be given the same object, which the batching test
// relies on.
std::unique_ptr<engine::Sprite> pictureSprite(std::shared_ptr<engine::Texture> texture) {
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->setTexture(std::move(texture));
    return sprite;
}

// Children are added in another order than the numbers given with them. Blue comes after red but
// has the lower number, and the two overlap in x 26 to 32 and y 16 to 26, so a backend that sorted
// differently would show it there.
std::unique_ptr<Scene> overlapping() {
    auto scene = Scene::create();
    scene->addChild(pictureSprite(engine::Texture::placeholder("back")))->setPosition(32, 24);
    scene->addChild(solidSprite(16, 16, 0xff0000ff), 1)->setPosition(24, 24);
    Node* blue = scene->addChild(solidSprite(20, 12, 0x0000ffff), 0);
    blue->setPosition(36, 20);
    blue->setOpacity(128);
    Node* tinted = scene->addChild(solidSprite(10, 30, 0xffffffff), 2);
    tinted->setPosition(50, 30);
    // On a white picture the tint is the resulting colour, so this tests tint and opacity
    // together.
    tinted->setColor({255, 128, 0});
    tinted->setOpacity(200);
    return scene;
}

std::unique_ptr<Scene> scaled() {
    auto scene = Scene::create();
    Node* small = scene->addChild(pictureSprite(engine::Texture::placeholder("small")));
    small->setPosition(18, 20);
    // The two factors differ, so a backend that mixed up width and height would draw another
    // shape.
    small->setScale(0.5f, 0.375f);
    Node* big = scene->addChild(solidSprite(8, 6, 0x40c080ff));
    big->setPosition(46, 30);
    // 8 by 6 becomes 16 by 18, an enlargement next to the reduction above.
    big->setScale(2.0f, 3.0f);
    Node* edge = scene->addChild(solidSprite(20, 20, 0xffff00ff)); // half over the right edge
    // The square spans x 52 to 72 and y -2 to 18, so it is cut at the bottom by two rows as well.
    edge->setPosition(62, 8);
    // A position near the top of the 32-bit integer range, 2147483647. Both backends have to leave
    // such a node out of the picture without upsetting the others.
    scene->addChild(solidSprite(8, 8, 0xffffffff))->setPosition(2.0e9f, 2.0e9f); // parked
    return scene;
}

std::unique_ptr<Scene> particleQuads() {
    auto scene = Scene::create();
    scene->addChild(solidSprite(64, 48, 0x2040a0ff))->setPosition(32, 24);
    std::vector<engine::Canvas::Quad> quads(3);
    // Corners go round counter-clockwise from the lower left.
    quads[0].corners[0] = {4, 4};
    quads[0].corners[1] = {20, 4};
    quads[0].corners[2] = {20, 20};
    quads[0].corners[3] = {4, 20};
    quads[0].tint = {{255, 64, 0}, 160};
    for (int q = 1; q < 3; ++q) { // two diamonds, overlapping: additive light adds up
        const engine::Vec2 centre{36.0f + 8 * q, 24};
        for (int i = 0; i < 4; ++i) {
            // The angles -90, 0, 90 and 180 degrees give bottom, right, top and left, the same
            // turning direction as the square above. The centres lie at x 44 and 52 with a reach
            // of 10, so the diamonds share x 42 to 54.
            const float angle = static_cast<float>(std::numbers::pi * (i - 1) / 2);
            quads[q].corners[i] = {centre.x + 10 * std::cos(angle), centre.y + 10 * std::sin(angle)};
        }
        quads[q].tint = {{0, 255, 64}, 128};
    }
    scene->addChild(std::make_unique<mediatest::QuadNode>(solidTexture(8, 8, 0xffffffff), quads,
                                                          engine::BlendMode::Additive));
    return scene;
}

// Partly transparent coloured text: glyph edges, tint and opacity all meet in the blending.
std::unique_ptr<Scene> label() {
    auto scene = Scene::create();
    auto text = engine::Label::create("Level 42", MIREVALE_FALLBACK_FONT, 12);
    text->setPosition(32, 24);
    text->setColor({255, 220, 0});
    text->setOpacity(220);
    scene->addChild(std::move(text));
    return scene;
}

std::unique_ptr<Scene> squeezed() {
    auto scene = Scene::create();
    scene->addChild(solidSprite(64, 48, 0x3060c0ff))->setPosition(32, 24);
    scene->addChild(solidSprite(16, 16, 0xff0000ff), 1)->setPosition(24, 24);
    Node* tinted = scene->addChild(solidSprite(10, 30, 0xffffffff), 2);
    tinted->setPosition(50, 30);
    tinted->setOpacity(200);
    // The anchor is the middle of the top edge, so the squeeze is taken from there. Heights become
    // fractions, 48 * 0.91 = 43.68, and edges no longer fall on whole rows.
    scene->setAnchorPoint({0.5f, 1.0f});
    scene->setScaleY(0.91f);
    return scene;
}

// The case keeps a builder instead of a scene, so nodes are made only when the test runs and no
// case shares them with another.
struct AgreementCase {
    const char* name;
    std::function<std::unique_ptr<Scene>()> build;
    std::uint32_t background;
    enginetest::Tolerance tolerance;
    friend void PrintTo(const AgreementCase& c, std::ostream* os) { *os << c.name; }
};

class GlesAgreement : public mediatest::GlesScreen, public ::testing::WithParamInterface<AgreementCase> {};

// Both backends place aligned pictures on the same whole pixels and blend alike; they differ by rounding
// (a few steps per channel) and, in the squeeze, by the row an edge falls on.
TEST_P(GlesAgreement, SoftwareAndGlesDrawTheSamePicture) {
    const AgreementCase& c = GetParam();
    std::unique_ptr<Scene> scene = c.build();
    // One scene object goes through both backends, so any difference comes from the drawing and
    // not from the building.
    const engine::Image software = renderWith(false, *scene, c.background);
    const engine::Image gles = renderWith(true, *scene, c.background);
    EXPECT_TRUE(enginetest::imagesAgree(software, gles, c.tolerance));
}

// Empty braces take the default tolerance; only the squeeze gets a wider one of its own. The
// overlapping scene appears twice because on a clear background the alpha channel must agree too,
// which an opaque background hides.
INSTANTIATE_TEST_SUITE_P(Scenes, GlesAgreement,
                         ::testing::Values(AgreementCase{"overlapping", overlapping, 0x000000ff, {}},
                                           AgreementCase{"overlappingOnClear", overlapping, 0, {}},
                                           AgreementCase{"scaled", scaled, 0x101010ff, {}},
                                           AgreementCase{"particleQuads", particleQuads, 0x000000ff, {}},
                                           AgreementCase{"label", label, 0x204060ff, {}},
                                           AgreementCase{"squeezed", squeezed, 0x000000ff,
                                                         enginetest::kSqueezed}),
                         [](const auto& info) { return std::string(info.param.name); });

class GlesCanvasTest : public mediatest::GlesScreen {};

// GL delivers rows from the bottom up while images start at the top. The red square fills rows 0
// to 7 of the left corner; without the flip it would appear at the bottom, where the second check
// looks.
TEST_F(GlesCanvasTest, ReadsBackUpright) {
    auto scene = Scene::create();
    Node* corner = scene->addChild(solidSprite(8, 8, 0xff0000ff));
    corner->setAnchorPoint({0, 1});
    corner->setPosition(0, mediatest::kHeight); // the top left corner
    const engine::Image image = renderWith(true, *scene);
    EXPECT_TRUE(mediatest::sameColor(image.pixel(1, 1), 0xff0000ff));
    EXPECT_TRUE(mediatest::sameColor(image.pixel(1, mediatest::kHeight - 2), 0));
}

// The fields describe one row of sprites in drawing order. Each flag changes only the odd ones, so
// neighbours differ in exactly one property.
struct BatchCase {
    const char* name;
    int sprites;
    int textures;  // the sprites take them in turn
    bool additive; // every other sprite blends additively
    bool scaled;   // every other sprite is drawn at twice its size (filtered, not copied 1:1)
    int drawCalls;
};

class GlesBatching : public mediatest::GlesScreen, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(GlesBatching, OneDrawCallPerRunOfOneTextureBlendAndFilter) {
    const BatchCase& c = GetParam();
    std::vector<std::shared_ptr<engine::Texture>> textures;
    // Each texture is an object of its own, with a blue channel one step higher than the one
    // before: 0xff0000ff, then 0xff0001ff.
    for (int t = 0; t < c.textures; ++t)
        textures.push_back(solidTexture(4, 4, 0xff0000ffu + (static_cast<std::uint32_t>(t) << 8)));
    auto scene = Scene::create();
    for (int i = 0; i < c.sprites; ++i) {
        const auto& texture = textures[static_cast<std::size_t>(i % c.textures)];
        std::unique_ptr<Node> node;
        if (c.additive && i % 2 == 1)
            node = std::make_unique<mediatest::AdditiveSwatch>(texture);
        else
            node = pictureSprite(texture);
        Node* placed = scene->addChild(std::move(node));
        // Fourteen columns, 4 pixels apart, end at x 56, and 40 sprites need three rows. All of
        // them lie on the screen, so none can drop out of the count for being invisible.
        placed->setPosition(4.0f + 4 * (i % 14), 4.0f + 4 * (i / 14));
        if (c.scaled && i % 2 == 1)
            placed->setScale(2.0f);
    }
    engine::GlesCanvas canvas(*m_device, 0, {mediatest::kWidth, mediatest::kHeight});
    engine::NodeRenderer renderer(canvas);
    renderer.drawFrame(*scene, {0, 0, 0, 255});
    // The counter belongs to the last frame, so it is read after drawFrame.
    EXPECT_EQ(canvas.lastFrameDrawCalls(), static_cast<std::size_t>(c.drawCalls));
}

// Forty equal sprites make one run. In the other cases each sprite differs from its neighbour, so
// ten sprites make ten runs. Two textures in turn cost 10 calls and not 2, because drawing order
// is kept and sprites aren't regrouped by texture.
INSTANTIATE_TEST_SUITE_P(Runs, GlesBatching,
                         ::testing::Values(BatchCase{"oneTexture", 40, 1, false, false, 1},
                                           BatchCase{"twoTexturesInTurn", 10, 2, false, false, 10},
                                           BatchCase{"blendInTurn", 10, 1, true, false, 10},
                                           BatchCase{"scaleInTurn", 10, 1, false, true, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// A width of 0 makes the creation fail. The object stays usable: draw can still be called, and
// reading back gives an image of width 0.
TEST_F(GlesCanvasTest, AFailedTargetDrawsNothingAndReadsEmpty) {
    engine::RenderTarget target(0, 10, m_device.get());
    auto scene = Scene::create();
    target.draw(*scene);
    EXPECT_EQ(target.readPixels().width, 0);
    // The size limit in the message depends on the GL implementation, so the expected text asks GL
    // for it instead of holding a fixed number.
    EXPECT_TRUE(hasLine("log cannot create a render target of 0 x 10: GL takes at most " + std::to_string([] {
                            GLint largest = 0;
                            glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
                            return largest;
                        }())));
}

} // namespace
