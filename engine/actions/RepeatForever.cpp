/*
 * Lets the inner action run on its own clock and starts it again each time it is done.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/actions/CloneInterval.h"

#include <algorithm>

namespace engine {

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (m_inner)
        m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!m_inner)
        return;
    m_inner->step(dt);
    if (m_inner->isDone())
        restart();
}

void RepeatForever::restart() {
    // Must be read before the start below zeroes the elapsed time: a 1 s round at 1.02 s passes on
    // 0.02 s. The slack can end a round slightly early, hence the floor at 0.
    const float leftover = std::max(0.0f, m_inner->getElapsed() - m_inner->getDuration());
    m_inner->startWithTarget(m_target);
    m_inner->step(leftover);
}

void RepeatForever::stop() {
    if (m_inner)
        m_inner->stop();
    Action::stop();
}

std::unique_ptr<Action> RepeatForever::clone() const {
    return create(m_inner ? detail::cloneInterval(*m_inner) : nullptr);
}

} // namespace engine
