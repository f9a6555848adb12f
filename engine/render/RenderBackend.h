#pragma once
#include "engine/scene/Canvas.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class TextureCache;

// A clear colour, 8 bits a channel.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

// Pixels of what a backend draws into.
struct PixelSize {
    int width = 0;
    int height = 0;
};

// What the node renderer draws through: a Canvas over one output (an SDL renderer, a GL framebuffer),
// with the frame around the quads. The node renderer walks the tree; the backend only draws.
class RenderBackend : public Canvas {
public:
    // The size of the output drawn into now, in pixels.
    virtual PixelSize outputSize() const = 0;
    // Maps world points (design units, y up) to pixels of the output (origin top left, y down).
    virtual void setView(const Transform& worldToPixels) = 0;
    // Fills the whole output with one colour.
    virtual void clear(Rgba color) = 0;
    // A backend that draws a squeezed root (`rootWorld` scaling 0.5 to 1 on each axis, no turn) better at
    // 1:1 and stretches it once may start that here: it clears to `background`, sets `rootView` (the
    // view for the root's own space) and returns true; endStretchedRoot() then stretches. The default
    // declines, and the root is drawn through its transform like any node.
    virtual bool beginStretchedRoot(const Transform& /*rootWorld*/, const Transform& /*view*/,
                                    Rgba /*background*/, Transform& /*rootView*/) {
        return false;
    }
    virtual void endStretchedRoot() {}
    // A texture a node beneath an opaque cover would have drawn this frame: kept as if drawn (so that it
    // is not dropped as unused while covered), not drawn.
    virtual void keep(const Texture& /*texture*/) {}
    // Closes a frame: what is batched goes out, and per-frame bookkeeping runs.
    virtual void endFrame() = 0;
    // After a frame: a backend may upload a little of what `cache` decoded ahead, so that the frame
    // that first draws it does not pay for it. The default uploads at first draw only.
    virtual void uploadAhead(const TextureCache& /*cache*/) {}

    // Draw calls issued during the last closed frame.
    std::size_t lastFrameDrawCalls() const { return m_lastFrameDrawCalls; }

protected:
    void countDrawCall() { ++m_drawCalls; }
    void closeDrawCallCount() {
        m_lastFrameDrawCalls = m_drawCalls;
        m_drawCalls = 0;
    }

private:
    std::size_t m_drawCalls = 0;
    std::size_t m_lastFrameDrawCalls = 0;
};

} // namespace engine
