#pragma once
#include <vector>

struct SDL_Surface;

namespace engine {

// A part of a picture in its pixels, origin top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The part of a picture that shows when it is blended over something: the picture cut into cells of
// kCell x kCell pixels, a cell left out when every pixel in it has alpha 0, the rest merged into a few
// rectangles. Blending those rectangles texel for texel gives the same pixels as blending the whole
// picture, for much less work when most of it is clear (a frame, a strip).
class VisibleCells {
public:
    static constexpr int kCell = 16;
    // Pictures narrower and lower than this are blended whole: cutting them saves too little.
    static constexpr int kLeastSide = 128;

    VisibleCells() = default;
    // Judges an ARGB8888 surface (any other format, or a small picture, leaves nothing to cut).
    explicit VisibleCells(const SDL_Surface* argb);

    // True when some cell is clear, so that the rectangles leave something out.
    bool useful() const { return m_useful; }
    // The cells that show, as rectangles clipped to the picture: runs along each row of cells, a run
    // growing down where the row below has the same columns. Empty when not useful.
    const std::vector<PixelRect>& rects() const { return m_rects; }

private:
    bool m_useful = false;
    std::vector<PixelRect> m_rects;
};

} // namespace engine
