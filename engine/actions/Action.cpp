#include "engine/actions/Action.h"

namespace engine {

namespace {
// Elapsed time this close to the duration counts as the end, so float frame sums never need an extra frame.
constexpr double kEndSlack = 1e-5;
} // namespace

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    const double duration = m_duration;
    if (duration <= 0 || m_elapsed >= duration - kEndSlack) {
        m_done = true;
        update(1.0f);
        return;
    }
    update(static_cast<float>(m_elapsed / duration));
}

} // namespace engine
