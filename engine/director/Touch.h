#pragma once
#include "engine/base/Geometry.h"

namespace engine {

// One finger. Locations are in view coordinates (pixels of the frame, origin top left).
struct Touch {
    int id = 0;
    Vec2 viewLocation;
    Vec2 previousViewLocation;

    Vec2 getLocationInView() const { return viewLocation; }
    // The location converted to GL coordinates of the design space (origin bottom left).
    Vec2 getLocation() const;
};

// A touch as a front end reports it.
struct TouchPoint {
    int id = 0;
    Vec2 view; // view coordinates, origin top left
};

} // namespace engine
