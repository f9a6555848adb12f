/*
 * Builds small node trees, renders them to an image and compares pixels with colours worked out by
 * hand. Positions are set in design units from the bottom left while images are read from the top
 * row down, so row() links the two. Stacking, opacity, tint and visibility are checked at chosen
 * points; the parameterized transform and squeeze cases scan the whole picture, so that stray
 * pixels outside the expected area fail too.
 */
#include "tests/support/engine/MediaTestSupport.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using engine::Node;
using engine::Scene;
using mediatest::sameColor;
using mediatest::solidSprite;

// Packed with red in the highest byte and alpha in the lowest, so kRed reads 255, 0, 0, 255. Clear
// has zero alpha as well as zero colour.
constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kGreen = 0x00ff00ff;
constexpr std::uint32_t kBlue = 0x0000ffff;
constexpr std::uint32_t kWhite = 0xffffffff;
constexpr std::uint32_t kClear = 0x00000000;

// Pixel row of a design y (design origin bottom left, 1 unit = 1 pixel).
int row(float designY) {
    // The -1 turns a height into an index: with 48 rows, design y 0 is row 47 and design y 18 is
    // row 48 - 1 - 18 = 29. A fraction is cut off before the subtraction.
    return mediatest::kHeight - 1 - static_cast<int>(designY);
}

class TreeDrawing : public mediatest::SmallScreen {};

TEST_F(TreeDrawing, HigherZThenLaterChildDrawsOnTop) {
    auto scene = Scene::create();
    scene->addChild(solidSprite(16, 16, kRed), 1)->setPosition(24, 24);   // x 16..32, y 16..32
    scene->addChild(solidSprite(16, 16, kBlue), 0)->setPosition(32, 24);  // x 24..40, y 16..32
    scene->addChild(solidSprite(16, 16, kGreen), 1)->setPosition(20, 30); // x 12..28, y 22..38
    const engine::Image image = render(*scene);

    // Green ends before x 28, so only red and blue meet at this point and insertion order alone
    // would have put blue on top.
    EXPECT_TRUE(sameColor(image.pixel(28, row(18)), kRed)) << "z 1 over a later z 0";
    EXPECT_TRUE(sameColor(image.pixel(20, row(28)), kGreen)) << "equal z: the later child on top";
    EXPECT_TRUE(sameColor(image.pixel(36, row(24)), kBlue));
    EXPECT_TRUE(sameColor(image.pixel(4, row(4)), kClear));
}

TEST_F(TreeDrawing, ChildrenOfNegativeZDrawBehindTheirParent) {
    auto scene = Scene::create();
    Node* parent = scene->addChild(solidSprite(16, 16, kRed));
    parent->setPosition(32, 24);
    // The parent spans x 24..40 in the scene, so this child spans 28..44: it is overlapped up to
    // 40 and sticks out to the right of that.
    parent->addChild(solidSprite(16, 16, kBlue), -1)->setPosition(12, 8); // parent space: x 4..20
    parent->addChild(solidSprite(4, 4, kGreen), 1)->setPosition(8, 8);
    const engine::Image image = render(*scene);

    // The green child covers scene x 30..34 with the end excluded, so x 34 is the first column
    // where just the parent and its z -1 child meet.
    EXPECT_TRUE(sameColor(image.pixel(34, row(24)), kRed)) << "parent over its z -1 child";
    EXPECT_TRUE(sameColor(image.pixel(42, row(24)), kBlue)) << "the child where the parent is not";
    EXPECT_TRUE(sameColor(image.pixel(32, row(24)), kGreen)) << "z 1 child over its parent";
}

struct TransformCase {
    const char* name;
    engine::Vec2 parentPosition;
    engine::Vec2 parentScale;
    engine::Vec2 childPosition;
    engine::Vec2 childScale;
    // Rows count from the top, so the design range is flipped: y 10..18 on a 48-row screen becomes
    // top 48 - 18 = 30 and bottom 48 - 10 = 38.
    int left, top, right, bottom; // expected pixels covered: [left, right) x [top, bottom)
    // GoogleTest finds this by argument lookup and prints the name in failure messages instead of
    // the raw bytes of the struct.
    friend void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }
};

class TreeTransforms : public mediatest::SmallScreen, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TreeTransforms, CoverExactlyTheTransformedRectangle) {
    const TransformCase& c = GetParam();
    auto scene = Scene::create();
    Node* parent = scene->addChild(std::make_unique<Node>());
    parent->setPosition(c.parentPosition);
    parent->setScale(c.parentScale.x, c.parentScale.y);
    Node* child = parent->addChild(solidSprite(4, 4, kWhite));
    // With the anchor in the lower left corner the position is that corner, and scaling grows the
    // picture to the right and upwards only. This keeps the expected edges simple sums.
    child->setAnchorPoint({0, 0});
    child->setPosition(c.childPosition);
    child->setScale(c.childScale.x, c.childScale.y);
    const engine::Image image = render(*scene);

    for (int y = 0; y < mediatest::kHeight; ++y) {
        for (int x = 0; x < mediatest::kWidth; ++x) {
            const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
            // An assertion that ends the test at the first wrong pixel, since a misplaced
            // rectangle would otherwise report hundreds of them.
            ASSERT_TRUE(sameColor(image.pixel(x, y), inside ? kWhite : kClear)) << "pixel " << x << ", " << y;
        }
    }
}

// The parent's scale acts on the child's position as well as on its size. In the second case the
// left edge is 5 + 2 * 2 = 9, the width 4 * 2 * 1 = 8 and the height 4 * 2 * 0.5 = 4, so design y
// 9..13 gives rows 35..39.
INSTANTIATE_TEST_SUITE_P(
    Cases, TreeTransforms,
    ::testing::Values(
        // 4 x 4 at (10, 10) scaled (3, 2): design x 10..22, y 10..18.
        TransformCase{"NonUniformScale", {0, 0}, {1, 1}, {10, 10}, {3, 2}, 10, 30, 22, 38},
        // Parent (5, 5) scale 2, child (2, 2) scale (1, 0.5): design x 9..17, y 9..13.
        TransformCase{"ParentTimesChild", {5, 5}, {2, 2}, {2, 2}, {1, 0.5f}, 9, 35, 17, 39},
        // Parent scale (1.5, 3) at (40, 0), child at (0, 4) scale (2, 0.25): x 40..52, y 12..15.
        TransformCase{"BothNonUniform", {40, 0}, {1.5f, 3}, {0, 4}, {2, 0.25f}, 40, 33, 52, 36}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreeDrawing, NegativeScaleMirrorsThePicture) {
    auto scene = Scene::create();
    // Left half red, right half blue.
    auto sprite = std::make_unique<engine::Sprite>();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect left{0, 0, 4, 4};
    SDL_Rect right{4, 0, 4, 4};
    // SDL_FillRect takes the surface's own ARGB layout, alpha in the highest byte, unlike the RGBA
    // constants above: 0xffff0000 is opaque red.
    SDL_FillRect(surface, &left, 0xffff0000);
    SDL_FillRect(surface, &right, 0xff0000ff);
    sprite->setTexture(std::make_shared<engine::Texture>(surface, "halves"));
    Node* normal = scene->addChild(std::move(sprite));
    normal->setAnchorPoint({0, 0});
    normal->setPosition(8, 8);
    auto mirrored = std::make_unique<engine::Sprite>();
    // Both sprites share one texture, so any difference between them comes from the scale alone.
    mirrored->setTexture(static_cast<engine::Sprite*>(normal)->getTexture());
    Node* flipped = scene->addChild(std::move(mirrored));
    flipped->setAnchorPoint({0, 0});
    flipped->setPosition(40, 8);
    // The anchor is the left edge, so the picture flips about x 40 and extends to the left. Its
    // red half, next to the anchor, lands on x 36..40 and its blue half on 32..36.
    flipped->setScaleX(-1); // covers x 32..40
    const engine::Image image = render(*scene);

    EXPECT_TRUE(sameColor(image.pixel(9, row(9)), kRed));
    EXPECT_TRUE(sameColor(image.pixel(14, row(9)), kBlue));
    EXPECT_TRUE(sameColor(image.pixel(33, row(9)), kBlue));
    EXPECT_TRUE(sameColor(image.pixel(38, row(9)), kRed));
}

struct SqueezeCase {
    const char* name;
    engine::Vec2 anchor;
    engine::Vec2 scale;
    // Both ends are included here, unlike the half-open ranges of TransformCase.
    int firstRow, lastRow; // rows the full-screen picture covers
    int firstColumn, lastColumn;
    friend void PrintTo(const SqueezeCase& c, std::ostream* os) { *os << c.name; }
};

class SceneSqueeze : public mediatest::SmallScreen, public ::testing::WithParamInterface<SqueezeCase> {
protected:
    std::unique_ptr<Scene> squeezedScene() {
        const SqueezeCase& c = GetParam();
        auto scene = Scene::create();
        scene->setAnchorPoint(c.anchor);
        scene->setScale(c.scale.x, c.scale.y);
        // Centred on the 64 x 48 screen, the picture fills it exactly before the squeeze, so what
        // stays clear afterwards is the room the squeeze made.
        scene->addChild(solidSprite(mediatest::kWidth, mediatest::kHeight, kWhite))->setPosition(32, 24);
        return scene;
    }
};

TEST_P(SceneSqueeze, ScalesTheSceneAboutItsAnchor) {
    const SqueezeCase& c = GetParam();
    auto scene = squeezedScene();
    const engine::Image image = render(*scene);

    for (int y = 0; y < mediatest::kHeight; ++y) {
        for (int x = 0; x < mediatest::kWidth; ++x) {
            const bool inside = y >= c.firstRow && y <= c.lastRow && x >= c.firstColumn && x <= c.lastColumn;
            // Skips the line just outside each side of the covered area. BannerRoom needs this: 48
            // * 0.91 = 43.68 rows are covered from the bottom, so the edge falls at 4.32, row 4 is
            // partly covered and row 5 is the first full one. Where a side touches the screen
            // border, the skipped line lies outside the image and nothing is lost.
            const bool edge =
                y == c.firstRow - 1 || y == c.lastRow + 1 || x == c.firstColumn - 1 || x == c.lastColumn + 1;
            if (edge)
                continue; // partly covered pixels blend
            ASSERT_TRUE(sameColor(image.pixel(x, y), inside ? kWhite : kClear, 8))
                << "pixel " << x << ", " << y;
        }
    }
}

TEST_P(SceneSqueeze, LooksTheSameOnAFreshAndOnAUsedTarget) {
    // A freshly cleared target takes the one-copy squeeze, a used one draws every picture squeezed.
    auto scene = squeezedScene();
    scene->addChild(solidSprite(10, 6, kRed))->setPosition(20, 30);
    // Half-transparent, so the comparison also covers blending and not just the placing of opaque
    // pictures.
    scene->addChild(solidSprite(7, 9, 0x0000ff80))->setPosition(40, 12);

    engine::RenderTarget fresh(mediatest::kWidth, mediatest::kHeight);
    fresh.draw(*scene);
    engine::RenderTarget used(mediatest::kWidth, mediatest::kHeight);
    // A bare node draws no picture, yet drawing it means the target is no longer fresh when the
    // scene arrives.
    Node empty;
    used.draw(empty);
    used.draw(*scene);
    const engine::Image a = fresh.readPixels();
    const engine::Image b = used.readPixels();

    int differing = 0;
    for (int y = 0; y < mediatest::kHeight; ++y) {
        for (int x = 0; x < mediatest::kWidth; ++x)
            differing += sameColor(a.pixel(x, y), b.pixel(x, y), 40) ? 0 : 1;
    }
    // Only pixels on picture edges may differ, by filtering.
    EXPECT_LE(differing, 2 * (mediatest::kWidth + mediatest::kHeight)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneSqueeze,
                         ::testing::Values(SqueezeCase{"TopKept", {0.5f, 1}, {1, 0.5f}, 0, 23, 0, 63},
                                           SqueezeCase{"BottomKept", {0.5f, 0}, {1, 0.5f}, 24, 47, 0, 63},
                                           SqueezeCase{"BannerRoom", {0.5f, 0}, {1, 0.91f}, 5, 47, 0, 63},
                                           SqueezeCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, 12, 35, 16, 47}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreeDrawing, OpacityBlendsOverWhatIsBelow) {
    auto scene = Scene::create();
    scene->addChild(solidSprite(32, 48, kRed))->setPosition(16, 24);
    Node* veil = scene->addChild(solidSprite(64, 48, kWhite));
    veil->setPosition(32, 24);
    veil->setOpacity(128);
    const engine::Image image = render(*scene);

    // Alpha 128 of 255 leaves 127 parts of the red below: red is 127 + 128 = 255, green and blue
    // are 128, or 0x80. The plain 24 needs no row() because the pictures are centred on the
    // screen's height and cover both row 23 and row 24.
    EXPECT_TRUE(sameColor(image.pixel(8, 24), 0xff8080ff)) << "half white over red";
    // Over nothing, the colour is scaled by the opacity as well as the alpha, so all four channels
    // read 0x80 rather than white with alpha 0x80.
    EXPECT_TRUE(sameColor(image.pixel(56, 24), 0x80808080)) << "half white over transparent black";
}

TEST_F(TreeDrawing, ColourTintsThePicture) {
    auto scene = Scene::create();
    Node* white = scene->addChild(solidSprite(16, 16, kWhite));
    white->setPosition(16, 24);
    white->setColor({0, 255, 0});
    Node* orange = scene->addChild(solidSprite(16, 16, 0xc86432ff));
    orange->setPosition(48, 24);
    orange->setColor({128, 255, 0});
    const engine::Image image = render(*scene);

    EXPECT_TRUE(sameColor(image.pixel(16, 24), kGreen));
    // Each channel is multiplied by the tint and divided by 255: 200 * 128 / 255 is about 100, 100
    // * 255 / 255 is 100, and 50 * 0 is 0, which gives 0x646400.
    EXPECT_TRUE(sameColor(image.pixel(48, 24), 0x646400ff)) << "(200, 100, 50) tinted (128, 255, 0)";
}

TEST_F(TreeDrawing, HiddenSubtreesAreNotDrawn) {
    auto scene = Scene::create();
    Node* hidden = scene->addChild(solidSprite(16, 16, kRed));
    hidden->setPosition(16, 24);
    hidden->addChild(solidSprite(16, 16, kBlue))->setPosition(24, 8); // visible itself, at x 24..40
    hidden->setVisible(false);
    scene->addChild(solidSprite(8, 8, kGreen))->setPosition(56, 24);
    const engine::Image image = render(*scene);

    EXPECT_TRUE(sameColor(image.pixel(16, 24), kClear));
    EXPECT_TRUE(sameColor(image.pixel(30, 24), kClear)) << "the visible child of a hidden node";
    EXPECT_TRUE(sameColor(image.pixel(56, 24), kGreen));

    // The same tree is rendered again with only the root hidden, so the green sprite seen a moment
    // ago must vanish.
    scene->setVisible(false);
    EXPECT_TRUE(sameColor(render(*scene).pixel(56, 24), kClear)) << "a hidden root";
}

TEST_F(TreeDrawing, ReadsBackUpright) {
    auto scene = Scene::create();
    Node* topLeft = scene->addChild(solidSprite(8, 4, kRed));
    // Hung by its top left corner from the screen's, the picture fills columns 0..7 and rows 0..3.
    topLeft->setAnchorPoint({0, 1});
    topLeft->setPosition(0, 48);
    const engine::Image image = render(*scene, 0x000000ff);

    ASSERT_EQ(image.width, mediatest::kWidth);
    ASSERT_EQ(image.height, mediatest::kHeight);
    ASSERT_EQ(image.rgba.size(), std::size_t{mediatest::kWidth * mediatest::kHeight * 4});
    EXPECT_EQ(image.pixel(0, 0), kRed) << "top row first";
    EXPECT_EQ(image.pixel(7, 3), kRed);
    // The next two points are the first ones past the red on the right and below. Row 47 would be
    // red if the image came back upside down.
    EXPECT_EQ(image.pixel(8, 0), 0x000000ffu);
    EXPECT_EQ(image.pixel(0, 4), 0x000000ffu);
    EXPECT_EQ(image.pixel(0, 47), 0x000000ffu);
    // Checks the raw bytes too, because pixel() hides their order behind a packed value.
    EXPECT_EQ(image.rgba[0], 255);
    EXPECT_EQ(image.rgba[1], 0);
    EXPECT_EQ(image.rgba[3], 255) << "bytes R, G, B, A";
}

} // namespace
