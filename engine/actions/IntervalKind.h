#pragma once
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"

#include <cstdint>

namespace engine::detail {

// The exact class of a leaf the engine updates without a virtual call; a subclass counts as Other and
// keeps its overrides.
enum class IntervalKind : std::uint8_t { Other, MoveTo, ScaleTo, FadeTo };

// The back-out curve: 0 at 0, a peak of about 1.1 near 0.58, exactly 1 from 1 on.
inline float easeBackOut(float t) {
    constexpr float kOvershoot = 1.70158f;
    if (t >= 1.0f)
        return 1.0f;
    const float u = t - 1.0f;
    return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
}

// update(t) of an interval action, noted once: a known leaf, or a known leaf under exactly one
// EaseBackOut, is updated directly; anything else through its virtual update(). Known updates only set
// node properties, so they never start or stop actions.
struct KnownUpdate {
    ActionInterval* action = nullptr; // the leaf for a known kind, else the whole action (or nullptr)
    IntervalKind kind = IntervalKind::Other;
    bool eased = false; // the leaf is under an EaseBackOut, whose curve is applied here

    void operator()(float t) const {
        switch (kind) {
        case IntervalKind::MoveTo:
            static_cast<MoveTo*>(action)->MoveTo::update(eased ? easeBackOut(t) : t);
            return;
        case IntervalKind::ScaleTo:
            static_cast<ScaleTo*>(action)->ScaleTo::update(eased ? easeBackOut(t) : t);
            return;
        case IntervalKind::FadeTo:
            static_cast<FadeTo*>(action)->FadeTo::update(eased ? easeBackOut(t) : t);
            return;
        case IntervalKind::Other:
            if (action)
                action->update(t);
            return;
        }
    }
    bool known() const { return kind != IntervalKind::Other; }
};

// How to update action (nullptr gives an update that does nothing).
KnownUpdate knownUpdateOf(ActionInterval* action);

} // namespace engine::detail
