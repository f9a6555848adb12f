/*
 * Maps one progress value onto parts laid end to end. Updates move a cursor forward through the
 * parts, starting each one only when it is reached and stopping it before the next begins.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

namespace {
// Runs before the base drops null parts, so it has to count them as 0.
float totalDuration(const CompositeAction::Parts& actions) {
    float total = 0;
    for (const auto& action : actions)
        total += action ? action->getDuration() : 0;
    return total;
}
} // namespace

Sequence::Sequence(Parts actions) : CompositeAction(totalDuration(actions), std::move(actions)) {
    // Parts of 1 s and 2 s give ends 1 and 3.
    float end = 0;
    for (std::size_t i = 0; i < partCount(); ++i) {
        end += part(i).getDuration();
        m_ends.push_back(end);
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_started = false;
}

void Sequence::update(float t) {
    if (partCount() == 0)
        return;
    const float time = t * getDuration();
    // Finishes every action whose end has passed (exactly at 1), then moves the current one.
    while (true) {
        ActionInterval& action = part(m_current);
        if (!m_started) {
            // Started this late so that the part reads its start values after the previous part
            // has set its final ones.
            action.startWithTarget(m_target);
            m_started = true;
        }
        const bool last = m_current + 1 == partCount();
        // The last part is never closed here, so the cursor stays in range and an overshoot can
        // settle back.
        if (!last && (t >= 1.0f || time >= m_ends[m_current])) {
            updatePart(m_current, 1.0f);
            action.stop();
            ++m_current;
            m_started = false;
            continue;
        }
        const float start = m_current == 0 ? 0.0f : m_ends[m_current - 1];
        const float duration = action.getDuration();
        // The last part may pass 1 when the whole sequence is eased with an overshoot.
        float local = 1.0f;
        // With parts of 1 s and 2 s, t = 0.5 is time 1.5: the first part is finished and the
        // second gets (1.5 - 1) / 2 = 0.25.
        if (t != 1.0f && duration > 0)
            local = std::max(0.0f, (time - start) / duration);
        updatePart(m_current, local);
        return;
    }
}

void Sequence::stop() {
    // Only the current part can be running: earlier ones were stopped in update() and later ones
    // not started.
    if (m_started && m_current < partCount())
        part(m_current).stop();
    m_started = false;
    ActionInterval::stop();
}

std::unique_ptr<Action> Sequence::clone() const {
    return std::make_unique<Sequence>(cloneParts());
}

} // namespace engine
