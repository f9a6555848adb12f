#pragma once
#include "engine/base/Geometry.h"
#include "engine/director/GLState.h"

namespace engine {

enum class ResolutionPolicy { ExactFit };

// The surface the game is shown on: its frame size in pixels and the design resolution mapped onto it.
class GLView {
public:
    // The engine's shared GL view (one per process).
    static GLView& shared();

    void setFrameSize(float width, float height) { m_frameSize = {width, height}; }
    Size getFrameSize() const { return m_frameSize; }
    // Exact fit: the design space is stretched over the whole frame on both axes.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size once set, else the frame size.
    Size getDesignResolutionSize() const;
    bool hasDesignResolution() const { return m_hasDesign; }
    // View point (pixels, origin top left) to GL point (design units, origin bottom left).
    Vec2 convertToGL(Vec2 viewPoint) const;
    // GL point back to view coordinates.
    Vec2 convertToView(Vec2 glPoint) const;
    void reset();

private:
    Size m_frameSize{1024, 768};
    Size m_designSize{1024, 768};
    bool m_hasDesign = false;
};

} // namespace engine
