#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// A block of a picture's cells of one kind: columns [column, endColumn), rows [row, endRow), row 0 at the
// top.
template <class Kind> struct CellBlock {
    int column, endColumn;
    int row, endRow;
    Kind kind;
};

// Groups the cells of columns [c0, c1) and rows [r0, r1), each of kind `kindAt(column, row)`, into blocks of
// one kind: runs along each row, and a run the row above has the same columns and kind grows down instead.
// Replaces what `out` held.
template <class Kind, class KindAt>
void mergeCellBlocks(int c0, int c1, int r0, int r1, KindAt kindAt, std::vector<CellBlock<Kind>>& out) {
    out.clear();
    // Blocks still open at the row above, as indices into `out`.
    std::vector<std::size_t> open;
    std::vector<std::size_t> next;
    for (int r = r0; r < r1; ++r) {
        next.clear();
        std::size_t o = 0;
        for (int c = c0; c < c1;) {
            const Kind kind = kindAt(c, r);
            int end = c + 1;
            while (end < c1 && kindAt(end, r) == kind)
                ++end;
            // Open blocks are in column order: skip those left of this run.
            while (o < open.size() && out[open[o]].column < c)
                ++o;
            if (o < open.size() && out[open[o]].column == c && out[open[o]].endColumn == end &&
                out[open[o]].kind == kind) {
                out[open[o]].endRow = r + 1;
                next.push_back(open[o]);
            } else {
                out.push_back({c, end, r, r + 1, kind});
                next.push_back(out.size() - 1);
            }
            c = end;
        }
        open.swap(next);
    }
}

} // namespace engine
