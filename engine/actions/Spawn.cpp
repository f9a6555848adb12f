/*
 * Maps one progress value onto parts that all start together, scaling it to each part's own
 * duration and skipping parts that have reached their end.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

namespace {
float longestDuration(const CompositeAction::Parts& actions) {
    float longest = 0;
    for (const auto& action : actions)
        longest = std::max(longest, action ? action->getDuration() : 0.0f);
    return longest;
}
} // namespace

Spawn::Spawn(Parts actions) : CompositeAction(longestDuration(actions), std::move(actions)) {}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on every start, or a repeated spawn would skip all its parts in the second round.
    m_finished.assign(partCount(), 0);
    for (std::size_t i = 0; i < partCount(); ++i)
        part(i).startWithTarget(target);
}

void Spawn::update(float t) {
    const float time = t * getDuration();
    for (std::size_t i = 0; i < partCount(); ++i) {
        if (m_finished[i])
            continue;
        const float duration = part(i).getDuration();
        // The longest part follows t as it is (an eased spawn may overshoot); shorter ones stop at their end.
        const bool longest = duration >= getDuration();
        float local = 1.0f;
        // With parts of 1 s and 4 s, t = 0.5 is time 2: the short part is capped at 1 and
        // finishes, the long one gets 0.5.
        if (t != 1.0f && duration > 0)
            local = longest ? t : std::min(1.0f, time / duration);
        updatePart(i, local);
        // The longest part finishes only at exactly 1, since an eased t above 1 still has to come
        // back.
        if (t == 1.0f || (!longest && local >= 1.0f))
            m_finished[i] = 1;
    }
}

void Spawn::stop() {
    // Includes finished parts, because update() only marks them and does not stop them.
    for (std::size_t i = 0; i < partCount(); ++i)
        part(i).stop();
    ActionInterval::stop();
}

std::unique_ptr<Action> Spawn::clone() const {
    return std::make_unique<Spawn>(cloneParts());
}

} // namespace engine
