#include "engine/actions/Spawn.h"

#include "engine/actions/CloneInterval.h"

#include <algorithm>

namespace engine {

namespace {
float longestDuration(const std::vector<std::unique_ptr<ActionInterval>>& actions) {
    float longest = 0;
    for (const auto& action : actions)
        longest = std::max(longest, action ? action->getDuration() : 0.0f);
    return longest;
}
} // namespace

Spawn::Spawn(std::vector<std::unique_ptr<ActionInterval>> actions)
    : ActionInterval(longestDuration(actions)), m_actions(detail::withoutNulls(std::move(actions))) {
    for (const auto& action : m_actions)
        m_updates.push_back(detail::knownUpdateOf(action.get()));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), 0);
    for (auto& action : m_actions)
        action->startWithTarget(target);
}

void Spawn::update(float t) {
    const float time = t * getDuration();
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i])
            continue;
        ActionInterval& action = *m_actions[i];
        const float duration = action.getDuration();
        // The longest part follows t as it is (an eased spawn may overshoot); shorter ones stop at their end.
        const bool longest = duration >= getDuration();
        float local = 1.0f;
        if (t != 1.0f && duration > 0)
            local = longest ? t : std::min(1.0f, time / duration);
        m_updates[i](local);
        if (t == 1.0f || (!longest && local >= 1.0f))
            m_finished[i] = 1;
    }
}

void Spawn::stop() {
    for (auto& action : m_actions)
        action->stop();
    ActionInterval::stop();
}

std::unique_ptr<Action> Spawn::clone() const {
    std::vector<std::unique_ptr<ActionInterval>> copies;
    for (const auto& action : m_actions)
        copies.push_back(detail::cloneInterval(*action));
    return std::make_unique<Spawn>(std::move(copies));
}

} // namespace engine
