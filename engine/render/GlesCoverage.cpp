/*
 * Sorts the cells of a picture into clear, opaque and mixed from its alpha bytes, once for each
 * combination of filtering across columns and rows. The constructor fills these four grids, and
 * blocks() later feeds the one that matches the filtering to mergeCellBlocks. The texels are read
 * only during construction; no pointer to them is kept.
 */
#include "engine/render/GlesCoverage.h"

#include <algorithm>

namespace engine {

GlesCoverage::GlesCoverage(const std::uint8_t* rgba, int width, int height) {
    // A picture of one or two cells a side gains nothing from being cut.
    if (width < 2 * kCell && height < 2 * kCell)
        return;
    // Rounded up, so the last cell may be partial: 40 texels make 3 columns, the third 8 texels
    // wide.
    m_columns = (width + kCell - 1) / kCell;
    m_rows = (height + kCell - 1) / kCell;
    // Bit 0 of the index is the margin across columns, bit 1 across rows, the order cell() looks
    // them up in.
    for (int filtered = 0; filtered < 4; ++filtered)
        m_judged[filtered] = judge(rgba, width, height, filtered & 1, filtered >> 1);
    // The unfiltered grid is enough here: a margin only adds texels, which can turn a cell Mixed
    // but never Clear or Opaque.
    const auto has = [this](GlesCell kind) {
        return std::find(m_judged[0].begin(), m_judged[0].end(), kind) != m_judged[0].end();
    };
    // A wholly opaque picture is copied whole anyway.
    m_useful = has(GlesCell::Clear) || (has(GlesCell::Opaque) && has(GlesCell::Mixed));
}

std::vector<GlesCell> GlesCoverage::judge(const std::uint8_t* rgba, int width, int height, int marginX,
                                          int marginY) const {
    // Per texel row and cell column: bit 0, some alpha above 0; bit 1, some alpha below 255.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(height) * m_columns);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * width * 4;
        for (int c = 0; c < m_columns; ++c) {
            // With a margin of 1, cell 1 reads texels 15 to 32 instead of 16 to 31; the picture's
            // edges clamp the range.
            const int x0 = std::max(0, c * kCell - marginX);
            const int x1 = std::min(width, (c + 1) * kCell + marginX);
            std::uint8_t any = 0;
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t a = row[x * 4 + 3];
                any |= (a != 0 ? 1 : 0) | (a != 255 ? 2 : 0);
            }
            seen[static_cast<std::size_t>(y) * m_columns + c] = any;
        }
    }
    std::vector<GlesCell> cells(static_cast<std::size_t>(m_columns) * m_rows);
    for (int r = 0; r < m_rows; ++r) {
        const int y0 = std::max(0, r * kCell - marginY);
        const int y1 = std::min(height, (r + 1) * kCell + marginY);
        for (int c = 0; c < m_columns; ++c) {
            std::uint8_t any = 0;
            for (int y = y0; y < y1; ++y)
                any |= seen[static_cast<std::size_t>(y) * m_columns + c];
            // Both bits set, from one half-transparent texel or from clear and opaque ones
            // together, give 3 and so Mixed.
            cells[static_cast<std::size_t>(r) * m_columns + c] = any == 1   ? GlesCell::Opaque
                                                                 : any == 2 ? GlesCell::Clear
                                                                            : GlesCell::Mixed;
        }
    }
    return cells;
}

void GlesCoverage::blocks(int c0, int c1, int r0, int r1, bool filteredX, bool filteredY,
                          std::vector<GlesCellRect>& out) const {
    mergeCellBlocks(
        c0, c1, r0, r1, [&](int c, int r) { return cell(c, r, filteredX, filteredY); }, out);
}

} // namespace engine
