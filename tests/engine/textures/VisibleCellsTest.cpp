/*
 * Checks how a picture is cut into rects that cover its showing pixels on a grid of cells, so that
 * clear areas are left out. Pictures are painted from a function of x and y, handed to
 * VisibleCells, and the resulting rects are compared with the pixels themselves and with a list
 * worked out by hand. Further cases fix when a picture is left whole, and the last test checks
 * that a texture gives the same rects whether it came from a file or from a surface.
 */
#include "tests/support/engine/EngineFixture.h"

#include "engine/textures/DecodedPicture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/VisibleCells.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using engine::PixelRect;
using engine::VisibleCells;

namespace {

constexpr int kCell = VisibleCells::kCell;
using Pixels = std::function<std::uint32_t(int x, int y)>; // 0xAARRGGBB

// Paints a new 32-bit surface, which the caller must free or hand on. The function's 0xAARRGGBB
// value is mapped into the surface's own format, so one function gives the same picture in another
// layout: 0x64c08040 is stored as 0x644080c0 in ABGR8888.
SDL_Surface* surfaceOf(int width, int height, const Pixels& argb,
                       std::uint32_t format = SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may exceed width * 4, so rows are stepped in bytes before the
        // cast.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = argb(x, y);
            row[x] = SDL_MapRGBA(surface->format, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff, c >> 24);
        }
    }
    return surface;
}

// A frame: an opaque rim 18 pixels wide, a translucent band to 40 pixels in, a clear middle whose pixels
// still carry colour, and one faint pixel alone in the middle.
std::uint32_t framePixel(int x, int y, int width, int height) {
    // Distance to the nearest edge, 0 on the border itself.
    const int inset = std::min(std::min(x, y), std::min(width - 1 - x, height - 1 - y));
    if (x == 97 && y == 70)
        return 0x01ffffff;
    // The colour varies with the position but stays in the low bits: at most 199 * 7 + 149 = 1542
    // for 200 x 150, so the alpha of 0xff is untouched.
    if (inset < 18)
        return 0xff000000u | static_cast<std::uint32_t>(x * 7 + y);
    if (inset < 40)
        return 0x64c08040;
    // Alpha 0 with colour left in: a test for a pixel value of 0 would wrongly take this for
    // showing.
    return 0x00ff8040;
}

// The sizes are captured by value, so the function stays valid after this call returns.
Pixels frame(int width, int height) {
    return [=](int x, int y) { return framePixel(x, y, width, height); };
}

// Holds for ARGB8888 surfaces only, where alpha is the top byte.
std::uint8_t alphaAt(const SDL_Surface* argb, int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * argb->pitch);
    return static_cast<std::uint8_t>(row[x] >> 24);
}

// The right and bottom edges are outside, so a pixel on the seam of two touching rects lies in
// just one of them.
bool inside(const PixelRect& r, int x, int y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// Strict comparisons: rects that merely touch, such as rows 0 to 47 and rows from 48 on, do not
// overlap.
bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Arrays of int can be compared and printed by gtest. The order is kept, so a comparison checks
// the order of the rects too.
std::vector<std::array<int, 4>> listed(const std::vector<PixelRect>& rects) {
    std::vector<std::array<int, 4>> list;
    for (const PixelRect& r : rects)
        list.push_back({r.x, r.y, r.width, r.height});
    return list;
}

TEST(VisibleCells, TheRectsHoldEveryShowingPixelOverlapNowhereAndHoldNoClearCell) {
    // No cell size divides 200 x 150: the last column and row of cells are cut short.
    constexpr int kWidth = 200;
    // With cells of 16, 200 is 12 cells and 8 pixels, 150 is 9 cells and 6 pixels.
    constexpr int kHeight = 150;
    SDL_Surface* picture = surfaceOf(kWidth, kHeight, frame(kWidth, kHeight));
    const VisibleCells cells(picture);
    ASSERT_TRUE(cells.useful());
    const std::vector<PixelRect>& rects = cells.rects();

    for (std::size_t i = 0; i < rects.size(); ++i) {
        const PixelRect& r = rects[i];
        SCOPED_TRACE(testing::Message()
                     << "rect " << r.x << ", " << r.y << " " << r.width << " x " << r.height);
        EXPECT_TRUE(r.x % kCell == 0 && r.y % kCell == 0 && r.width > 0 && r.height > 0);
        EXPECT_TRUE(r.x + r.width <= kWidth && r.y + r.height <= kHeight) << "clipped to the picture";
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(overlap(r, rects[j]));
        for (int cy = r.y; cy < r.y + r.height; cy += kCell) {
            for (int cx = r.x; cx < r.x + r.width; cx += kCell) {
                bool shows = false;
                // The limits stop at the picture's edge, since the corner cell at 192, 144 has
                // just 8 x 6 pixels to read.
                for (int y = cy; y < std::min(cy + kCell, kHeight); ++y)
                    for (int x = cx; x < std::min(cx + kCell, kWidth); ++x)
                        shows = shows || alphaAt(picture, x, y) > 0;
                EXPECT_TRUE(shows) << "a clear cell at " << cx << ", " << cy;
            }
        }
    }
    int missed = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool held =
                std::any_of(rects.begin(), rects.end(), [&](const auto& r) { return inside(r, x, y); });
            // The increment comes last in the condition, so it counts missed pixels alone, and
            // just the first one is reported by position.
            if (alphaAt(picture, x, y) > 0 && !held && missed++ == 0)
                ADD_FAILURE() << "pixel " << x << ", " << y << " shows and lies in no rect";
        }
    }
    EXPECT_EQ(missed, 0);
    // Rows of cells 0-2 and 6-9 show whole; rows 3-5 show their three outer columns on either side, and
    // row 4 the faint pixel's cell too: the runs of rows 3-5 grow down into one rect each.
    const std::vector<std::array<int, 4>> expected = {
        {0, 0, 200, 48}, {0, 48, 48, 48}, {160, 48, 40, 48}, {96, 64, 16, 16}, {0, 96, 200, 54}};
    // The order is by top edge, then by left edge. The full-width run of row 6 starts a new rect
    // because its width differs from the runs above it.
    EXPECT_EQ(listed(rects), expected);
    SDL_FreeSurface(picture);
}

struct UncutCase {
    const char* name;
    int width;
    int height;
    std::uint32_t format;
    Pixels pixels;
    bool useful;
    // gtest finds this by argument lookup and prints the case's name instead of its raw bytes.
    friend void PrintTo(const UncutCase& c, std::ostream* os) { *os << c.name; }
};

class PicturesLeftWhole : public ::testing::TestWithParam<UncutCase> {};

// An empty list has two meanings, which useful() tells apart: a wholly clear picture is useful and
// has nothing to show, while an opaque one is not useful and shows everywhere.
TEST_P(PicturesLeftWhole, HaveNoRectsAndAreUsefulOnlyWhenSomeCellIsClear) {
    const UncutCase& c = GetParam();
    SDL_Surface* picture = surfaceOf(c.width, c.height, c.pixels, c.format);
    const VisibleCells cells(picture);
    EXPECT_EQ(cells.useful(), c.useful);
    EXPECT_TRUE(cells.rects().empty());
    SDL_FreeSurface(picture);
}

// In the translucent case cells start at multiples of 16, so the first pixel of each has (x + y) %
// 16 == 0 and shows, even in the cut corner cell. The 127 x 127 frame does have clear cells, such
// as the one at 48, 48, so its size decides. The ABGR8888 frame is the one that is cut in
// ARGB8888, so its format decides.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PicturesLeftWhole,
    ::testing::Values(
        UncutCase{"opaque", 200, 150, SDL_PIXELFORMAT_ARGB8888, [](int, int) { return 0xff336699u; }, false},
        UncutCase{"translucentWithoutAClearCell", 200, 150, SDL_PIXELFORMAT_ARGB8888,
                  [](int x, int y) { return (x + y) % 16 == 0 ? 0x80ffffffu : 0u; }, false},
        UncutCase{"smallerThan128BothWays", 127, 127, SDL_PIXELFORMAT_ARGB8888, frame(127, 127), false},
        UncutCase{"notArgb8888", 200, 150, SDL_PIXELFORMAT_ABGR8888, frame(200, 150), false},
        UncutCase{"whollyClear", 200, 150, SDL_PIXELFORMAT_ARGB8888, [](int, int) { return 0x00ff8040u; },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VisibleCells, APictureOf128OnOneSideIsCut) {
    for (const auto& [width, height] : {std::pair{128, 40}, std::pair{40, 128}}) {
        // Clear in the corner at the origin, opaque beyond.
        SDL_Surface* picture =
            surfaceOf(width, height, [](int x, int y) { return x + y < 64 ? 0u : 0xff102030u; });
        // The cell at the origin is clear, as x + y reaches 30 at most there.
        const VisibleCells cells(picture);
        EXPECT_TRUE(cells.useful()) << width << " x " << height;
        EXPECT_FALSE(cells.rects().empty());
        SDL_FreeSurface(picture);
    }
}

class DecodedCells : public enginetest::EngineFixture {};

TEST_F(DecodedCells, ADecodedPictureAndATextureMadeOfTheSamePixelsAgree) {
    SDL_Surface* pixels = surfaceOf(200, 150, frame(200, 150));
    const std::string path = writableDir() + "frame.png";
    // PNG is lossless and keeps alpha, so the file decodes to the same cells. It is saved before
    // the surface is handed to a Texture below.
    ASSERT_EQ(IMG_SavePNG(pixels, path.c_str()), 0) << IMG_GetError();
    std::shared_ptr<engine::Texture> decoded = engine::DecodedPicture::fromFile(path).toTexture("decoded");
    ASSERT_TRUE(decoded);
    // Made directly, the cells are worked out on first use; from another format, after the conversion.
    engine::Texture direct(pixels, "direct");
    // VisibleCells finds no use in an ABGR8888 surface, so matching rects show that the cells came
    // from the converted pixels.
    engine::Texture converted(surfaceOf(200, 150, frame(200, 150), SDL_PIXELFORMAT_ABGR8888), "converted");

    // Without this, textures that all had no rects would agree and the comparison would prove
    // nothing.
    ASSERT_TRUE(decoded->visibleCells().useful());
    for (const engine::Texture* other : {&direct, &converted}) {
        SCOPED_TRACE(other->name());
        EXPECT_TRUE(other->visibleCells().useful());
        EXPECT_EQ(listed(other->visibleCells().rects()), listed(decoded->visibleCells().rects()));
    }
}

} // namespace
