#include "engine/actions/CompositeAction.h"

#include "engine/actions/CloneInterval.h"

namespace engine {

CompositeAction::CompositeAction(float duration, Parts&& parts)
    : ActionInterval(duration), m_actions(std::move(parts)) {
    // A failed create hands over null: such a part is left out.
    std::erase(m_actions, nullptr);
    for (const auto& action : m_actions)
        m_updates.push_back(detail::knownUpdateOf(action.get()));
}

CompositeAction::Parts CompositeAction::cloneParts() const {
    Parts copies;
    for (const auto& action : m_actions)
        copies.push_back(detail::cloneInterval(*action));
    return copies;
}

} // namespace engine
