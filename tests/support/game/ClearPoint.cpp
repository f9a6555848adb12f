/*
 * Finds a point where a tap reaches a given object, by scanning its box and rejecting points that
 * a box earlier in the hit order would take.
 */
#include "tests/support/game/ClearPoint.h"

#include "engine/scene/Sprite.h"
#include "levels/LevelLayer.h"

#include <cmath>

bool clearOfEarlier(const LevelLayer& level, int k, engine::Vec2 p) {
    for (int earlier : kHitOrder) {
        if (earlier == k)
            return true;
        if (level.sceneObject(earlier)->boundingBox().containsPoint(p))
            return false;
    }
    // Reached only when k is not in the hit order; p then lies in none of the listed boxes.
    return true;
}

std::optional<engine::Vec2> clearPointOf(const LevelLayer& level, int k,
                                         const std::function<bool(engine::Vec2)>& allowed) {
    // Rounding up keeps the scan inside the box: an edge at 10.3 starts at 11.
    const engine::Rect box = level.sceneObject(k)->boundingBox();
    for (float y = std::ceil(box.minY()); y <= box.maxY(); y += 1)
        for (float x = std::ceil(box.minX()); x <= box.maxX(); x += 1)
            if ((!allowed || allowed({x, y})) && clearOfEarlier(level, k, {x, y}))
                return engine::Vec2{x, y};
    return std::nullopt;
}
