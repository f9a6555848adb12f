/*
 * Picks the update route for an action from its exact runtime class, once, so that later frames
 * need no type checks.
 */
#include "engine/actions/IntervalKind.h"

#include "engine/actions/EaseBackOut.h"

#include <typeinfo>

namespace engine::detail {

namespace {
IntervalKind leafKindOf(const ActionInterval& action) {
    // An exact match, unlike dynamic_cast, leaves out subclasses, whose own update() would
    // otherwise be bypassed.
    const std::type_info& type = typeid(action);
    if (type == typeid(MoveTo))
        return IntervalKind::MoveTo;
    if (type == typeid(ScaleTo))
        return IntervalKind::ScaleTo;
    if (type == typeid(FadeTo))
        return IntervalKind::FadeTo;
    return IntervalKind::Other;
}
} // namespace

KnownUpdate knownUpdateOf(ActionInterval* action) {
    if (!action)
        return {};
    if (const IntervalKind kind = leafKindOf(*action); kind != IntervalKind::Other)
        return {action, kind, false};
    if (typeid(*action) == typeid(EaseBackOut)) {
        ActionInterval* inner = static_cast<EaseBackOut*>(action)->getInner();
        if (inner) {
            // The result points past the wrapper to its leaf, so the wrapper must still be the one
            // started and stopped to give the leaf its target.
            if (const IntervalKind kind = leafKindOf(*inner); kind != IntervalKind::Other)
                return {inner, kind, true};
        }
    }
    return {action, IntervalKind::Other, false};
}

} // namespace engine::detail
