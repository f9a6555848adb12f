#pragma once
#include "engine/actions/Action.h"

#include <memory>

namespace engine::detail {

// A fresh copy of an interval action, typed as one (clone() hands back a plain Action).
inline std::unique_ptr<ActionInterval> cloneInterval(const ActionInterval& action) {
    std::unique_ptr<Action> copy = action.clone();
    if (auto* interval = dynamic_cast<ActionInterval*>(copy.get())) {
        copy.release();
        return std::unique_ptr<ActionInterval>(interval);
    }
    return nullptr;
}

} // namespace engine::detail
