/*
 * Compares two pictures of equal size by three measures, all of which must stay within the
 * tolerance. The share of differing pixels allows for shifted edges, the overall mean catches a
 * broad drift, and the worst block mean catches a local patch that both of the others would
 * dilute. The figures go into the message on success as well.
 */
#include "tests/support/engine/ImageCompare.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace enginetest {

namespace {

constexpr int kBlock = 8;

int channelAt(const engine::Image& image, int x, int y, int c) {
    return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + c];
}

// The largest difference of the mean channel values of any block.
int worstBlock(const engine::Image& a, const engine::Image& b) {
    // Differences are summed with their sign, so noise cancels within a block while a consistent
    // shift remains: +10 on one half and -10 on the other gives 0.
    int worst = 0;
    for (int by = 0; by < a.height; by += kBlock) {
        for (int bx = 0; bx < a.width; bx += kBlock) {
            // Blocks at the right and top or bottom end may be smaller: with a width of 20 the
            // third is 4 wide, and the mean divides by its real area.
            const int w = std::min(kBlock, a.width - bx);
            const int h = std::min(kBlock, a.height - by);
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int y = by; y < by + h; ++y)
                    for (int x = bx; x < bx + w; ++x)
                        sum += channelAt(a, x, y, c) - channelAt(b, x, y, c);
                // Integer division drops the fraction: over 64 pixels a sum of 319 gives 4, and
                // 320 gives 5.
                worst = std::max(worst, std::abs(sum) / (w * h));
            }
        }
    }
    return worst;
}

} // namespace

::testing::AssertionResult imagesAgree(const engine::Image& a, const engine::Image& b, Tolerance tolerance) {
    if (a.width <= 0 || a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size())
        return ::testing::AssertionFailure()
               << "sizes " << a.width << "x" << a.height << " and " << b.width << "x" << b.height;
    const std::size_t pixels = static_cast<std::size_t>(a.width) * a.height;
    double total = 0;
    std::size_t beyond = 0;
    int largest = 0;
    // The pixel count is no valid index, so it stands for no pixel beyond the tolerance.
    std::size_t first = pixels;
    for (std::size_t i = 0; i < pixels; ++i) {
        int worst = 0;
        for (int c = 0; c < 4; ++c) {
            const int d = std::abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]);
            total += d;
            worst = std::max(worst, d);
        }
        largest = std::max(largest, worst);
        if (worst > tolerance.channel && beyond++ == 0)
            first = i;
    }
    const double mean = total / (pixels * 4.0);
    const double share = static_cast<double>(beyond) / pixels;
    const int block = worstBlock(a, b);
    std::ostringstream figures;
    figures << "largest channel difference " << largest << ", mean " << mean << ", " << share * 100
            << "% of pixels beyond " << tolerance.channel << ", worst block " << block;
    if (first < pixels) {
        const int x = static_cast<int>(first % a.width);
        const int y = static_cast<int>(first / a.width);
        figures << std::hex << ", first at (" << std::dec << x << ", " << y << "): " << std::hex
                << a.pixel(x, y) << " vs " << b.pixel(x, y);
    }
    if (share <= tolerance.edgeShare && mean <= tolerance.mean && block <= tolerance.blockChannel)
        return ::testing::AssertionSuccess() << figures.str();
    return ::testing::AssertionFailure() << figures.str();
}

} // namespace enginetest
