/*
 * Marks each cell of a surface that holds a pixel with non-zero alpha, has mergeCellBlocks join
 * the marks into blocks, and turns the showing blocks into pixel rectangles. All of it happens in
 * the constructor. Each early return leaves the object not useful and without rectangles, so a
 * caller has to ask useful() before it takes an empty list to mean that nothing shows.
 */
#include "engine/textures/VisibleCells.h"

#include "engine/textures/CellBlocks.h"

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
    // Rounded up so that a partial last cell counts: a width of 130 gives (130 + 15) / 16 = 9
    // columns, the ninth only 2 pixels wide.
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
            // Whole pixels can be ORed together, as only the alpha byte is tested afterwards.
            std::uint32_t alpha = 0;
            for (int x = c * kCell, end = std::min(width, x + kCell); x < end; ++x)
                alpha |= row[x];
            cells[c] = (alpha & 0xff000000u) != 0 ? 1 : 0;
        }
    }
    if (std::find(shows.begin(), shows.end(), 0) == shows.end())
        return;
    m_useful = true;

    std::vector<CellBlock<bool>> blocks;
    mergeCellBlocks(
        0, columns, 0, rows,
        [&](int c, int r) { return shows[static_cast<std::size_t>(r) * columns + c] != 0; }, blocks);
    for (const CellBlock<bool>& b : blocks) {
        if (!b.kind)
            continue;
        const int x = b.column * kCell;
        const int y = b.row * kCell;
        m_rects.push_back(
            {x, y, std::min(width, b.endColumn * kCell) - x, std::min(height, b.endRow * kCell) - y});
    }
}

} // namespace engine
