/*
 * Maps points between frame pixels and design units, scaling each axis on its own and flipping y
 * because the two spaces start at opposite edges.
 */
#include "engine/director/GLView.h"

namespace engine {

namespace {
float ratio(float design, float frame) {
    // A frame side of zero or less gives the neutral factor 1 instead of a division by zero.
    return frame > 0 ? design / frame : 1.0f;
}
} // namespace

GLView& GLView::shared() {
    static GLView view;
    return view;
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy /*policy*/) {
    m_designSize = {width, height};
    m_hasDesign = true;
}

Size GLView::getDesignResolutionSize() const {
    return m_hasDesign ? m_designSize : m_frameSize;
}

Vec2 GLView::convertToGL(Vec2 viewPoint) const {
    const Size design = getDesignResolutionSize();
    // The flip is done in pixels, before scaling: with frame 1024x768 and design 512x384, view
    // (100, 68) becomes (50, 350).
    return {viewPoint.x * ratio(design.width, m_frameSize.width),
            (m_frameSize.height - viewPoint.y) * ratio(design.height, m_frameSize.height)};
}

Vec2 GLView::convertToView(Vec2 glPoint) const {
    const Size design = getDesignResolutionSize();
    return {glPoint.x / ratio(design.width, m_frameSize.width),
            m_frameSize.height - glPoint.y / ratio(design.height, m_frameSize.height)};
}

void GLView::reset() {
    *this = GLView();
}

} // namespace engine
