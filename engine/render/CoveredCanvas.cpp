#include "engine/render/CoveredCanvas.h"

namespace engine {

bool CoveredCanvas::hides(const Vec2 (&pixels)[4]) const {
    // Both backends paint only pixels within a quad's corners (aligned edges rounded to whole pixels,
    // turned quads by pixel centres), and the cover's edges are whole pixels.
    for (const Vec2& p : pixels) {
        if (!(p.x >= m_cover.x0 && p.x <= m_cover.x1 && p.y >= m_cover.y0 && p.y <= m_cover.y1))
            return false;
    }
    return true;
}

void CoveredCanvas::drawTexture(const Texture& texture, const Rect& source, Size destSize,
                                const Transform& world, Tint tint, BlendMode blend) {
    const Transform m = m_view * world;
    const Vec2 pixels[4] = {m.apply({0, 0}), m.apply({destSize.width, 0}),
                            m.apply({destSize.width, destSize.height}), m.apply({0, destSize.height})};
    if (hides(pixels)) {
        m_backend.keep(texture);
        return;
    }
    m_backend.drawTexture(texture, source, destSize, world, tint, blend);
}

void CoveredCanvas::drawQuads(const Texture& texture, const Quad* quads, std::size_t count, BlendMode blend) {
    // A batch is left out only whole, so the backend sees either all of it or none.
    for (std::size_t q = 0; q < count; ++q) {
        Vec2 pixels[4];
        for (int i = 0; i < 4; ++i)
            pixels[i] = m_view.apply(quads[q].corners[i]);
        if (!hides(pixels)) {
            m_backend.drawQuads(texture, quads, count, blend);
            return;
        }
    }
    if (count > 0)
        m_backend.keep(texture);
}

} // namespace engine
