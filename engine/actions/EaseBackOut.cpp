/*
 * Runs the inner action on the wrapper's clock: it starts and stops with the wrapper, which calls
 * its update with eased progress and never steps it.
 */
#include "engine/actions/EaseBackOut.h"

#include "engine/actions/CloneInterval.h"

namespace engine {

// The base is initialised first, so inner's duration is read before the move empties it.
EaseBackOut::EaseBackOut(std::unique_ptr<ActionInterval> inner)
    : ActionInterval(inner ? inner->getDuration() : 0), m_inner(std::move(inner)),
      m_innerUpdate(detail::knownUpdateOf(m_inner.get())) {}

void EaseBackOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (m_inner)
        m_inner->startWithTarget(target);
}

void EaseBackOut::stop() {
    if (m_inner)
        m_inner->stop();
    ActionInterval::stop();
}

std::unique_ptr<Action> EaseBackOut::clone() const {
    return create(m_inner ? detail::cloneInterval(*m_inner) : nullptr);
}

} // namespace engine
