#pragma once
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Where both backends put an aligned quad's edges: on whole pixels, far-off points kept in int range.
inline int toPixel(float v) {
    return static_cast<int>(std::lround(std::clamp(v, -1.0e9f, 1.0e9f)));
}

// Corners (counter-clockwise from bottom left, in pixels) of a quad that is an axis-aligned rectangle.
inline bool isAxisAligned(const Vec2 (&p)[4]) {
    const auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    return near(p[0].y, p[1].y) && near(p[1].x, p[2].x) && near(p[2].y, p[3].y) && near(p[3].x, p[0].x);
}

} // namespace engine
