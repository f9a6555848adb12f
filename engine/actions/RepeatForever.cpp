#include "engine/actions/RepeatForever.h"

#include "engine/actions/CloneInterval.h"
#include "engine/actions/IntervalKind.h"

#include <algorithm>

namespace engine {

RepeatForever::RepeatForever(std::unique_ptr<ActionInterval> inner) : m_inner(std::move(inner)) {
    using detail::IntervalKind;
    IntervalKind kind = detail::intervalKindOf(m_inner.get());
    m_leaf = m_inner.get();
    const bool eased = kind == IntervalKind::EaseBackOut;
    if (eased) {
        m_leaf = static_cast<EaseBackOut*>(m_inner.get())->getInner();
        kind = detail::intervalKindOf(m_leaf);
    }
    if (kind == IntervalKind::MoveTo)
        m_chain = eased ? Chain::EasedMoveTo : Chain::MoveTo;
    else if (kind == IntervalKind::ScaleTo)
        m_chain = eased ? Chain::EasedScaleTo : Chain::ScaleTo;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (m_inner)
        m_inner->startWithTarget(target);
}

void RepeatForever::nextRound() {
    m_inner->update(1.0f);
    restart();
}

void RepeatForever::restart() {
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
