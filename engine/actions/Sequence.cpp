#include "engine/actions/Sequence.h"

#include "engine/actions/CloneInterval.h"

#include <algorithm>

namespace engine {

namespace {
float totalDuration(const std::vector<std::unique_ptr<ActionInterval>>& actions) {
    float total = 0;
    for (const auto& action : actions)
        total += action ? action->getDuration() : 0;
    return total;
}
} // namespace

Sequence::Sequence(std::vector<std::unique_ptr<ActionInterval>> actions)
    : ActionInterval(totalDuration(actions)), m_actions(detail::withoutNulls(std::move(actions))) {
    float end = 0;
    for (const auto& action : m_actions) {
        end += action->getDuration();
        m_ends.push_back(end);
        m_updates.push_back(detail::knownUpdateOf(action.get()));
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_started = false;
}

void Sequence::update(float t) {
    if (m_actions.empty())
        return;
    const float time = t * getDuration();
    // Finishes every action whose end has passed (exactly at 1), then moves the current one.
    while (true) {
        ActionInterval& action = *m_actions[m_current];
        if (!m_started) {
            action.startWithTarget(m_target);
            m_started = true;
        }
        const bool last = m_current + 1 == m_actions.size();
        if (!last && (t >= 1.0f || time >= m_ends[m_current])) {
            m_updates[m_current](1.0f);
            action.stop();
            ++m_current;
            m_started = false;
            continue;
        }
        const float start = m_current == 0 ? 0.0f : m_ends[m_current - 1];
        const float duration = action.getDuration();
        // The last part may pass 1 when the whole sequence is eased with an overshoot.
        float local = 1.0f;
        if (t != 1.0f && duration > 0)
            local = std::max(0.0f, (time - start) / duration);
        m_updates[m_current](local);
        return;
    }
}

void Sequence::stop() {
    if (m_started && m_current < m_actions.size())
        m_actions[m_current]->stop();
    m_started = false;
    ActionInterval::stop();
}

std::unique_ptr<Action> Sequence::clone() const {
    std::vector<std::unique_ptr<ActionInterval>> copies;
    for (const auto& action : m_actions)
        copies.push_back(detail::cloneInterval(*action));
    return std::make_unique<Sequence>(std::move(copies));
}

} // namespace engine
