#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

// Pixels of the output an opaque cover paints: columns [x0, x1), rows [y0, y1).
struct PixelBox {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;
};

// Stands in for a backend while the nodes drawn before an opaque cover draw: a quad that lies wholly
// within the cover's pixels is only kept (RenderBackend::keep), since the cover paints over every pixel
// it would; any other quad goes to the backend as it is. Quads are judged by their corners in pixels.
class CoveredCanvas : public Canvas {
public:
    // `view` maps world points to the backend's pixels; the backend is not owned.
    CoveredCanvas(RenderBackend& backend, const Transform& view, PixelBox cover)
        : m_backend(backend), m_view(view), m_cover(cover) {}

    void drawTexture(const Texture& texture, const Rect& source, Size destSize, const Transform& world,
                     Tint tint, BlendMode blend = BlendMode::Alpha) override;
    void drawQuads(const Texture& texture, const Quad* quads, std::size_t count, BlendMode blend) override;

private:
    bool hides(const Vec2 (&pixels)[4]) const;

    RenderBackend& m_backend;
    Transform m_view;
    PixelBox m_cover;
};

} // namespace engine
