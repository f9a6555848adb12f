/*
 * Reads the location of a touch set's first touch and logs touch points.
 */
#include "shell/ScreenTouch.h"

#include "engine/base/Log.h"
#include "engine/director/Touch.h"

engine::Vec2 firstTouchLocation(const std::vector<engine::Touch*>& touches, engine::Vec2 fallback) {
    // A null first entry counts as no touch.
    if (touches.empty() || touches.front() == nullptr)
        return fallback;
    return touches.front()->getLocation();
}

void logTouchPoint(engine::Vec2 point) {
    engine::log("--->  X : %3.0f  Y : %3.0f", point.x, point.y);
}
