#pragma once
#include "engine/base/Geometry.h"

#include <array>
#include <functional>
#include <optional>

class LevelLayer;

// The order in which a level tests its objects' boxes against a tap: the first box that holds it wins.
inline constexpr std::array<int, 20> kHitOrder = {1, 11, 2, 12, 3, 13, 4, 14, 5,  15,
                                                  6, 16, 7, 17, 8, 18, 9, 19, 10, 20};

// Whether no box earlier than object k's in the hit order holds p.
bool clearOfEarlier(const LevelLayer& level, int k, engine::Vec2 p);
// The first whole point of object k's box, row by row from its bottom left, that no earlier box in the
// hit order holds and `allowed` (when given) accepts; nothing when there is none.
std::optional<engine::Vec2> clearPointOf(const LevelLayer& level, int k,
                                         const std::function<bool(engine::Vec2)>& allowed = {});
