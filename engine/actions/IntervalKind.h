#pragma once
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"

#include <cstdint>

namespace engine::detail {

// The exact class of an interval action. Composites note it once, then update the common leaves
// without a virtual call per frame; a subclass of a leaf counts as Other and keeps its overrides.
enum class IntervalKind : std::uint8_t { Other, MoveTo, ScaleTo, EaseBackOut };

// Other for nullptr and for any class not named in IntervalKind.
IntervalKind intervalKindOf(const ActionInterval* action);

// action.update(t), called directly when the kind is a known leaf; a null action only of kind Other.
inline void updateLeaf(ActionInterval* action, IntervalKind kind, float t) {
    switch (kind) {
    case IntervalKind::MoveTo:
        static_cast<MoveTo*>(action)->MoveTo::update(t);
        return;
    case IntervalKind::ScaleTo:
        static_cast<ScaleTo*>(action)->ScaleTo::update(t);
        return;
    default:
        if (action)
            action->update(t);
        return;
    }
}

} // namespace engine::detail
