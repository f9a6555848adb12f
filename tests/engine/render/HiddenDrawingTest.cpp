#include "tests/engine/render/GlesTestSupport.h"
#include "tests/engine/render/OwnRenderer.h"
#include "tests/engine/render/TestNodes.h"
#include "tests/support/engine/ImageCompare.h"

#include "engine/base/FastPaths.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/SdlCanvas.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::FastPaths;
using engine::Node;
using engine::Scene;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr enginetest::Tolerance kExact{0, 0.0, 0.0, 0};

using Pixels = std::function<std::uint32_t(int x, int y)>; // 0xAARRGGBB

std::shared_ptr<engine::Texture> picture(int width, int height, const Pixels& argb,
                                         const std::string& name = "picture") {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x)
            row[x] = argb(x, y);
    }
    return std::make_shared<engine::Texture>(surface, name);
}

// Colours that change from pixel to pixel, at the given alpha.
std::uint32_t busy(int x, int y, std::uint32_t alpha) {
    return alpha << 24 | static_cast<std::uint32_t>((x * 7) & 0xff) << 16 |
           static_cast<std::uint32_t>((y * 11) & 0xff) << 8 | static_cast<std::uint32_t>((x ^ y) & 0xff);
}

std::shared_ptr<engine::Texture> busyTranslucent(int width, int height) {
    return picture(width, height, [](int x, int y) {
        return busy(x, y, static_cast<std::uint32_t>(40 + (x * 5 + y * 3) % 200));
    });
}

std::shared_ptr<engine::Texture> busyOpaque(int width, int height) {
    return picture(width, height, [](int x, int y) { return busy(y, x, 255); });
}

// A frame: an opaque rim, a translucent band, a clear middle whose pixels still carry colour.
std::shared_ptr<engine::Texture> framePicture() {
    return picture(200, 150, [](int x, int y) {
        const int inset = std::min(std::min(x, y), std::min(199 - x, 149 - y));
        if (inset < 12)
            return busy(x, y, 255);
        if (inset < 40)
            return busy(x, y, 90);
        return 0x00ff8040u;
    });
}

Node* addSprite(Node& parent, std::shared_ptr<engine::Texture> texture, float x, float y) {
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->setTexture(std::move(texture));
    sprite->setPosition(x, y);
    return parent.addChild(std::move(sprite));
}

// Draws its picture over its box turned about the box's middle (nodes themselves do not turn).
class TurnedPicture : public Node {
public:
    TurnedPicture(std::shared_ptr<engine::Texture> texture, float degrees)
        : m_texture(std::move(texture)), m_degrees(degrees) {
        setContentSize({static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height())});
        setAnchorPoint({0.5f, 0.5f});
    }
    void draw(engine::Canvas& canvas, const engine::Transform& world) override {
        const engine::Size size = getContentSize();
        const float turn = m_degrees * std::numbers::pi_v<float> / 180;
        const float cs = std::cos(turn);
        const float sn = std::sin(turn);
        const float cx = size.width / 2;
        const float cy = size.height / 2;
        const engine::Transform about{cs, sn, -sn, cs, cx - (cs * cx - sn * cy), cy - (sn * cx + cs * cy)};
        canvas.drawTexture(*m_texture, {{0, 0}, size}, size, world * about, {getColor(), getOpacity()});
    }

private:
    std::shared_ptr<engine::Texture> m_texture;
    float m_degrees;
};

// A screen of 320 x 240, so that pictures of 128 pixels and more fit, drawn by either backend.
class HiddenDrawing : public mediatest::GlesScreen {
protected:
    HiddenDrawing() : GlesScreen(kWidth, kHeight) {}
    void TearDown() override {
        FastPaths::setEnabled(true);
        GlesScreen::TearDown();
    }

    struct Drawn {
        engine::Image image;
        std::size_t drawCalls = 0;
    };
    // One frame of the tree with the fast paths on or off, over a clear colour of alpha 0 (so that what
    // blending does to the alpha channel shows).
    Drawn drawWith(bool fast, Node& root, bool gles = false) {
        FastPaths::setEnabled(fast);
        engine::RenderTarget target(kWidth, kHeight, gles ? m_device.get() : nullptr);
        target.clear(30, 60, 90, 0);
        target.draw(root);
        return {target.readPixels(), target.lastDrawCalls()};
    }
};

struct CutCase {
    const char* name;
    std::function<void(Node&)> place;
    bool cut;
    friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

class CutPictures : public HiddenDrawing, public ::testing::WithParamInterface<CutCase> {};

// A picture copied texel for texel is blended in the parts its clear cells leave; the pixels are those
// of the whole copy, alpha included.
TEST_P(CutPictures, BlendToTheSameBytesAsTheWholePicture) {
    const CutCase& c = GetParam();
    auto scene = Scene::create();
    addSprite(*scene, busyTranslucent(kWidth, kHeight), 160, 120);
    c.place(*addSprite(*scene, framePicture(), 150, 120));
    const Drawn on = drawWith(true, *scene);
    const Drawn off = drawWith(false, *scene);
    EXPECT_TRUE(enginetest::imagesAgree(on.image, off.image, kExact));
    if (c.cut)
        EXPECT_GT(on.drawCalls, off.drawCalls);
    else
        EXPECT_EQ(on.drawCalls, off.drawCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, CutPictures,
    ::testing::Values(CutCase{"plain", [](Node&) {}, true},
                      CutCase{"tintedAndPartlyOffTheEdge",
                              [](Node& frame) {
                                  frame.setPosition(280, 200); // past the right and the top edge
                                  frame.setColor({255, 160, 64});
                                  frame.setOpacity(180);
                              },
                              true},
                      CutCase{"scaled", [](Node& frame) { frame.setScale(1.25f); }, false},
                      CutCase{"mirrored", [](Node& frame) { frame.setScaleX(-1); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The cover, centred on the output.
struct CoverShape {
    // 60 % of the output each way, less a pixel: the edges fall on half pixels (64.5 to 255.5 across),
    // and the cover paints columns 65 to 255.
    int width = 191;
    int height = 143;
    std::uint8_t opacity = 255;
    bool oneTranslucentPixel = false;
};

// Beneath the cover: a translucent background over the whole output; aligned sprites, a turned picture
// and a batch of quads within the middle 120 x 100 design units; a sprite reaching past the cover's left
// edge, one whose left column is the one just left of the cover's and a turned one whose left corner
// lies a fifth of a pixel within it. Over the cover and within it, a translucent button.
std::unique_ptr<Scene> coveredScene(const CoverShape& shape) {
    auto scene = Scene::create();
    addSprite(*scene, busyTranslucent(kWidth, kHeight), 160, 120);
    addSprite(*scene, busyOpaque(40, 30), 130, 100);
    addSprite(*scene, busyTranslucent(24, 24), 190, 150)->setOpacity(200);
    scene->addChild(std::make_unique<TurnedPicture>(busyTranslucent(30, 20), 30))->setPosition(200, 95);
    std::vector<engine::Canvas::Quad> quads(3);
    quads[0].corners[0] = {110, 80};
    quads[0].corners[1] = {130, 80};
    quads[0].corners[2] = {130, 96};
    quads[0].corners[3] = {110, 96};
    for (int q = 1; q < 3; ++q) { // two diamonds
        const engine::Vec2 centre{150.0f + 20 * q, 130};
        for (int i = 0; i < 4; ++i) {
            const float angle = std::numbers::pi_v<float> * static_cast<float>(i - 1) / 2;
            quads[q].corners[i] = {centre.x + 12 * std::cos(angle), centre.y + 12 * std::sin(angle)};
        }
        quads[q].tint = {{255, 200, 64}, 160};
    }
    scene->addChild(std::make_unique<mediatest::QuadNode>(busyTranslucent(8, 8), quads));
    addSprite(*scene, busyOpaque(60, 40), 64, 150); // x 34 to 94
    addSprite(*scene, busyOpaque(16, 16), 72, 110); // x 64 to 80
    scene->addChild(std::make_unique<TurnedPicture>(busyTranslucent(20, 20), 45))
        ->setPosition(65.2f + 10 * std::numbers::sqrt2_v<float>, 70);
    auto cover = busyOpaque(shape.width, shape.height);
    if (shape.oneTranslucentPixel)
        static_cast<std::uint32_t*>(cover->surface()->pixels)[0] = 0xc8ffffff;
    addSprite(*scene, cover, 160, 120)->setOpacity(shape.opacity);
    addSprite(*scene, busyTranslucent(48, 32), 220, 170);
    return scene;
}

struct CoverCase {
    const char* name;
    bool gles;
    bool wholeOutput;
    bool squeezed; // as the banner squeeze does: 0.91 in y about the bottom middle
    friend void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }
};

class Covered : public HiddenDrawing, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(Covered, WhatLiesWhollyBeneathACoverIsLeftOutAndThePixelsStayTheSame) {
    const CoverCase& c = GetParam();
    std::unique_ptr<Scene> scene = coveredScene(c.wholeOutput ? CoverShape{kWidth, kHeight} : CoverShape{});
    if (c.squeezed) {
        scene->setAnchorPoint({0.5f, 0});
        scene->setScaleY(0.91f);
    }
    const Drawn on = drawWith(true, *scene, c.gles);
    const Drawn off = drawWith(false, *scene, c.gles);
    EXPECT_TRUE(enginetest::imagesAgree(on.image, off.image, kExact));
    EXPECT_LT(on.drawCalls, off.drawCalls);
}

INSTANTIATE_TEST_SUITE_P(Backends, Covered,
                         ::testing::Values(CoverCase{"sdl", false, false, false},
                                           CoverCase{"sdlWholeOutput", false, true, false},
                                           CoverCase{"sdlSqueezed", false, false, true},
                                           CoverCase{"gles", true, false, false},
                                           CoverCase{"glesWholeOutput", true, true, false},
                                           CoverCase{"glesSqueezed", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoCoverCase {
    const char* name;
    CoverShape shape;
    friend void PrintTo(const NoCoverCase& c, std::ostream* os) { *os << c.name; }
};

class NotCovered : public HiddenDrawing, public ::testing::WithParamInterface<NoCoverCase> {};

TEST_P(NotCovered, EverythingBeneathIsDrawn) {
    std::unique_ptr<Scene> scene = coveredScene(GetParam().shape);
    const Drawn on = drawWith(true, *scene);
    const Drawn off = drawWith(false, *scene);
    EXPECT_TRUE(enginetest::imagesAgree(on.image, off.image, kExact));
    EXPECT_EQ(on.drawCalls, off.drawCalls);
}

INSTANTIATE_TEST_SUITE_P(Covers, NotCovered,
                         ::testing::Values(NoCoverCase{"opacity254", {191, 143, 254, false}},
                                           NoCoverCase{"oneTranslucentPixel", {191, 143, 255, true}},
                                           // 150 x 120 is less than a quarter of 320 x 240, yet still
                                           // over everything in the middle
                                           NoCoverCase{"underAQuarterOfTheOutput", {150, 120, 255, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HiddenDrawing, TheCopiesOfPicturesBeneathACoverAreKept) {
    mediatest::OwnRenderer own(kWidth, kHeight);
    engine::SdlCanvas canvas(own.renderer());
    engine::NodeRenderer renderer(canvas);
    auto scene = Scene::create();
    std::vector<Node*> beneath;
    for (int i = 0; i < 3; ++i)
        beneath.push_back(addSprite(*scene, busyOpaque(20 + i, 20), 100.0f + 40 * i, 120));
    Node* cover = addSprite(*scene, busyOpaque(kWidth, kHeight), 160, 120);
    cover->setVisible(false);
    renderer.drawFrame(*scene, {0, 0, 0, 255});
    ASSERT_EQ(canvas.cachedTextureCount(), 3u);

    cover->setVisible(true);
    for (std::uint64_t frame = 0; frame <= engine::SdlCanvas::kKeepFrames + 1; ++frame)
        renderer.drawFrame(*scene, {0, 0, 0, 255});
    EXPECT_EQ(canvas.lastFrameDrawCalls(), 1u) << "the cover alone is drawn";
    EXPECT_EQ(canvas.cachedTextureCount(), 4u) << "the pictures beneath keep their copies";

    // Pictures no longer drawn at all lose theirs.
    for (Node* node : beneath)
        node->setVisible(false);
    for (std::uint64_t frame = 0; frame <= engine::SdlCanvas::kKeepFrames; ++frame)
        renderer.drawFrame(*scene, {0, 0, 0, 255});
    EXPECT_EQ(canvas.cachedTextureCount(), 1u);
}

} // namespace
