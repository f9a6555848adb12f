#pragma once
#include "engine/base/Geometry.h"

#include <vector>

namespace engine {
struct Touch;
}

// The GL location of the first touch of the set, or `fallback` when the set is empty.
engine::Vec2 firstTouchLocation(const std::vector<engine::Touch*>& touches, engine::Vec2 fallback);

// Writes the "--->  X : ...  Y : ..." line of a touch point to the engine log.
void logTouchPoint(engine::Vec2 point);
