#pragma once
#include "engine/textures/CellBlocks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// What a block of a picture's texels holds, as far as drawing over something else goes.
enum class GlesCell : std::uint8_t { Clear, Opaque, Mixed };

using GlesCellRect = CellBlock<GlesCell>;

// A picture cut into square cells of kCell texels, each Clear (every texel alpha 0), Opaque (every texel
// alpha 255) or Mixed. The canvas leaves clear cells out and copies opaque ones without blending: the
// pixels are the same, and llvmpipe shades and blends far less. Each cell is judged by its own texels
// along an axis the picture is shown texel for texel on, and with one texel of its neighbours on both
// sides along an axis it is filtered on (a filtered sample there reads the neighbours).
class GlesCoverage {
public:
    static constexpr int kCell = 16;

    GlesCoverage() = default;
    // Judges the cells of `width` x `height` RGBA texels (rows top down, 4 bytes a texel).
    GlesCoverage(const std::uint8_t* rgba, int width, int height);

    // False when the picture has no clear or opaque cell worth drawing apart.
    bool useful() const { return m_useful; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    // The kind of cell (column, row), row 0 at the top, as a sample filtered across columns
    // (`filteredX`) and across rows (`filteredY`) or not sees it.
    GlesCell cell(int column, int row, bool filteredX, bool filteredY) const {
        return m_judged[(filteredX ? 1 : 0) + (filteredY ? 2 : 0)]
                       [static_cast<std::size_t>(row) * m_columns + column];
    }
    // The cells of columns [c0, c1) and rows [r0, r1) in blocks of one kind: runs along each row, and a
    // run the row above has the same columns and kind grows down instead.
    void blocks(int c0, int c1, int r0, int r1, bool filteredX, bool filteredY,
                std::vector<GlesCellRect>& out) const;

private:
    std::vector<GlesCell> judge(const std::uint8_t* rgba, int width, int height, int marginX,
                                int marginY) const;

    int m_columns = 0;
    int m_rows = 0;
    bool m_useful = false;
    std::vector<GlesCell> m_judged[4]; // unfiltered, filtered across columns, across rows, both
};

} // namespace engine
