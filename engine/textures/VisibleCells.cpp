#include "engine/textures/VisibleCells.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace engine {

VisibleCells::VisibleCells(const SDL_Surface* argb) {
    if (!argb || !argb->pixels || SDL_MUSTLOCK(argb) || argb->format->format != SDL_PIXELFORMAT_ARGB8888)
        return;
    const int width = argb->w;
    const int height = argb->h;
    if (width < kLeastSide && height < kLeastSide)
        return;
    const int columns = (width + kCell - 1) / kCell;
    const int rows = (height + kCell - 1) / kCell;
    std::vector<std::uint8_t> shows(static_cast<std::size_t>(columns) * rows, 0);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch);
        std::uint8_t* cells = &shows[static_cast<std::size_t>(y / kCell) * columns];
        for (int c = 0; c < columns; ++c) {
            if (cells[c])
                continue;
            std::uint32_t alpha = 0;
            for (int x = c * kCell, end = std::min(width, x + kCell); x < end; ++x)
                alpha |= row[x];
            cells[c] = (alpha & 0xff000000u) != 0 ? 1 : 0;
        }
    }
    if (std::find(shows.begin(), shows.end(), 0) == shows.end())
        return;
    m_useful = true;

    // Runs of showing cells along each row; a run with the same columns as one ending at the row above
    // grows that one down.
    struct Block {
        int c0, c1, r0, r1;
    };
    std::vector<Block> blocks;
    std::vector<std::size_t> open;
    std::vector<std::size_t> next;
    for (int r = 0; r < rows; ++r) {
        next.clear();
        std::size_t o = 0;
        for (int c = 0; c < columns;) {
            if (!shows[static_cast<std::size_t>(r) * columns + c]) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < columns && shows[static_cast<std::size_t>(r) * columns + end])
                ++end;
            while (o < open.size() && blocks[open[o]].c0 < c)
                ++o;
            if (o < open.size() && blocks[open[o]].c0 == c && blocks[open[o]].c1 == end) {
                blocks[open[o]].r1 = r + 1;
                next.push_back(open[o]);
            } else {
                blocks.push_back({c, end, r, r + 1});
                next.push_back(blocks.size() - 1);
            }
            c = end;
        }
        open.swap(next);
    }
    for (const Block& b : blocks) {
        const int x = b.c0 * kCell;
        const int y = b.r0 * kCell;
        m_rects.push_back({x, y, std::min(width, b.c1 * kCell) - x, std::min(height, b.r1 * kCell) - y});
    }
}

} // namespace engine
