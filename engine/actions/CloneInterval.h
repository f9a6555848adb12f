#pragma once
#include "engine/actions/Action.h"

#include <memory>
#include <vector>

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

// The parts of a sequence or spawn without the null ones (a failed create hands over null).
inline std::vector<std::unique_ptr<ActionInterval>>
withoutNulls(std::vector<std::unique_ptr<ActionInterval>> actions) {
    std::erase(actions, nullptr);
    return actions;
}

} // namespace engine::detail
