#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// What a block of a picture's texels holds, as far as drawing over something else goes.
enum class GlesCell : std::uint8_t { Clear, Opaque, Mixed };

// A block of cells of one kind: columns [column, endColumn), rows [row, endRow), row 0 at the top.
struct GlesCellRect {
    int column, endColumn;
    int row, endRow;
    GlesCell kind;
};

// A picture cut into square cells of kCell texels, each Clear (every texel alpha 0), Opaque (every texel
// alpha 255) or Mixed. The canvas leaves clear cells out and copies opaque ones without blending: the
// pixels are the same, and llvmpipe shades and blends far less. Each cell is judged twice: by its own
// texels, for a picture shown texel for texel, and with one texel of its neighbours around it, for a
// filtered one (a filtered sample reads the neighbours).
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
    // The kind of cell (column, row), row 0 at the top; `filtered`: as a filtered sample sees it.
    GlesCell cell(int column, int row, bool filtered) const {
        return (filtered ? m_filtered : m_exact)[static_cast<std::size_t>(row) * m_columns + column];
    }
    // The cells of columns [c0, c1) and rows [r0, r1) in blocks of one kind: runs along each row, and a
    // run the row above has the same columns and kind grows down instead.
    void blocks(int c0, int c1, int r0, int r1, bool filtered, std::vector<GlesCellRect>& out) const;

private:
    std::vector<GlesCell> judge(const std::uint8_t* rgba, int width, int height, int margin) const;

    int m_columns = 0;
    int m_rows = 0;
    bool m_useful = false;
    std::vector<GlesCell> m_exact;
    std::vector<GlesCell> m_filtered;
};

} // namespace engine
