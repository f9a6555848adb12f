#include "tests/engine/render/GlesTestSupport.h"
#include "tests/support/engine/ImageCompare.h"

#include "engine/render/GlesCanvas.h"
#include "engine/render/GlesCoverage.h"
#include "engine/render/NodeRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/textures/Texture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::GlesCell;
using engine::GlesCoverage;
using mediatest::solidSprite;

// Tiles of 32 x 32 texels, in turn clear, opaque and fading, with grain so that misplaced texels show.
std::uint32_t tiledTexel(int x, int y) {
    const int tile = (x / 32 + y / 32) % 3;
    const std::uint32_t a = tile == 0 ? 0 : tile == 1 ? 255 : static_cast<std::uint32_t>(40 + x % 32 * 6);
    return (a << 24) | (static_cast<std::uint32_t>(x * 7 % 256) << 16) |
           (static_cast<std::uint32_t>(y * 5 % 256) << 8) | static_cast<std::uint32_t>((x ^ y) & 0xff);
}

std::shared_ptr<engine::Texture> tiledPicture(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x)
            row[x] = tiledTexel(x, y);
    }
    return std::make_shared<engine::Texture>(surface, "tiled");
}

std::vector<std::uint8_t> tiledRgba(int width, int height) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t t = tiledTexel(x, y);
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(t >> 16), static_cast<std::uint8_t>(t >> 8),
                                     static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(t >> 24)});
        }
    }
    return rgba;
}

struct CellCase {
    int column, row;
    GlesCell exact, filtered;
};

// Judged by its own texels a cell takes its tile's kind; a filtered sample also reads the next tile's
// texels, so only cells away from other tiles (here those on the picture's border) keep it.
TEST(GlesCoverageTest, JudgesEachCellByTheTexelsASampleReads) {
    const std::vector<std::uint8_t> rgba = tiledRgba(96, 64);
    const GlesCoverage cells(rgba.data(), 96, 64);
    ASSERT_TRUE(cells.useful());
    ASSERT_EQ(cells.columns(), 6);
    ASSERT_EQ(cells.rows(), 4);
    for (const CellCase& c :
         {CellCase{0, 0, GlesCell::Clear, GlesCell::Clear}, CellCase{1, 0, GlesCell::Clear, GlesCell::Mixed},
          CellCase{2, 0, GlesCell::Opaque, GlesCell::Mixed}, CellCase{5, 0, GlesCell::Mixed, GlesCell::Mixed},
          CellCase{0, 3, GlesCell::Opaque, GlesCell::Opaque},
          CellCase{0, 2, GlesCell::Opaque, GlesCell::Mixed},
          CellCase{5, 3, GlesCell::Clear, GlesCell::Clear}}) {
        EXPECT_EQ(cells.cell(c.column, c.row, false, false), c.exact) << c.column << ", " << c.row;
        EXPECT_EQ(cells.cell(c.column, c.row, true, true), c.filtered) << c.column << ", " << c.row;
    }
}

TEST(GlesCoverageTest, GroupsCellsOfOneKindInBlocks) {
    const std::vector<std::uint8_t> rgba = tiledRgba(96, 64);
    const GlesCoverage cells(rgba.data(), 96, 64);
    std::vector<engine::GlesCellRect> blocks;
    cells.blocks(0, 6, 0, 4, false, false, blocks);
    // One block per tile, each of two by two cells.
    ASSERT_EQ(blocks.size(), 6u);
    for (const auto& block : blocks) {
        EXPECT_EQ(block.endColumn - block.column, 2);
        EXPECT_EQ(block.endRow - block.row, 2);
        EXPECT_EQ(block.kind, cells.cell(block.column, block.row, false, false));
    }
}

TEST(GlesCoverageTest, LeavesPicturesWithNothingToGainWhole) {
    const std::vector<std::uint8_t> small = tiledRgba(31, 31);
    EXPECT_FALSE(GlesCoverage(small.data(), 31, 31).useful());
    const std::vector<std::uint8_t> opaque(64 * 64 * 4, 255);
    EXPECT_FALSE(GlesCoverage(opaque.data(), 64, 64).useful());
    std::vector<std::uint8_t> fading(64 * 64 * 4, 128);
    EXPECT_FALSE(GlesCoverage(fading.data(), 64, 64).useful());
}

// Draws its picture over its content size, as a sprite does (cut along its cells) or as one quad of
// drawQuads (never cut).
class Picture : public engine::Node {
public:
    Picture(std::shared_ptr<engine::Texture> texture, bool whole, engine::BlendMode blend)
        : m_texture(std::move(texture)), m_whole(whole), m_blend(blend) {
        setContentSize({static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height())});
        setAnchorPoint({0.5f, 0.5f});
    }
    void draw(engine::Canvas& canvas, const engine::Transform& world) override {
        const engine::Size size = getContentSize();
        const engine::Tint tint{getColor(), getOpacity()};
        if (!m_whole) {
            canvas.drawTexture(*m_texture, {{0, 0}, size}, size, world, tint, m_blend);
            return;
        }
        engine::Canvas::Quad quad;
        quad.corners[0] = world.apply({0, 0});
        quad.corners[1] = world.apply({size.width, 0});
        quad.corners[2] = world.apply({size.width, size.height});
        quad.corners[3] = world.apply({0, size.height});
        quad.tint = tint;
        canvas.drawQuads(*m_texture, &quad, 1, m_blend);
    }

private:
    std::shared_ptr<engine::Texture> m_texture;
    bool m_whole;
    engine::BlendMode m_blend;
};

struct CutCase {
    const char* name;
    float scaleX, scaleY;
    std::uint8_t opacity;
    engine::Color3 color;
    engine::BlendMode blend;
    friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

class GlesCutPictures : public mediatest::GlesScreen, public ::testing::WithParamInterface<CutCase> {
protected:
    // A backdrop, the tiled picture (large enough to be cut, most of it off the screen), and on top a
    // sprite first drawn in this frame.
    engine::Image drawn(bool whole) {
        const CutCase& c = GetParam();
        auto scene = engine::Scene::create();
        scene->addChild(solidSprite(64, 48, 0x3070a0ff))->setPosition(32, 24);
        engine::Node* picture =
            scene->addChild(std::make_unique<Picture>(tiledPicture(256, 192), whole, c.blend), 1);
        picture->setPosition(30, 26);
        picture->setScale(c.scaleX, c.scaleY);
        picture->setOpacity(c.opacity);
        picture->setColor(c.color);
        scene->addChild(solidSprite(10, 10, 0xffff00c0), 2)->setPosition(50, 10);
        return renderWith(true, *scene, 0x000000ff);
    }
};

// Cutting changes no pixel: texel for texel the pieces show exactly what the whole quad shows, filtered
// they may differ by a step of rounding.
TEST_P(GlesCutPictures, ShowWhatTheWholePictureShows) {
    const CutCase& c = GetParam();
    const engine::Image cut = drawn(false);
    const engine::Image whole = drawn(true);
    if (c.scaleX == 1 && c.scaleY == 1)
        EXPECT_TRUE(enginetest::imagesAgree(cut, whole, {0, 0, 0, 0}));
    else
        EXPECT_TRUE(enginetest::imagesAgree(cut, whole, {1, 0, 0.05, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlesCutPictures,
    ::testing::Values(CutCase{"texelForTexel", 1, 1, 255, {}, engine::BlendMode::Alpha},
                      CutCase{"scaled", 1.25f, 0.7f, 255, {}, engine::BlendMode::Alpha},
                      CutCase{"squeezed", 1, 0.91f, 255, {}, engine::BlendMode::Alpha},
                      CutCase{"faded", 1, 1, 128, {}, engine::BlendMode::Alpha},
                      CutCase{"tinted", 0.8f, 0.8f, 255, {255, 128, 0}, engine::BlendMode::Alpha},
                      CutCase{"additive", 1, 1, 200, {}, engine::BlendMode::Additive}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
