#include "engine/actions/EaseBackOut.h"

#include "engine/actions/CloneInterval.h"

namespace engine {

namespace {
constexpr float kOvershoot = 1.70158f;
} // namespace

EaseBackOut::EaseBackOut(std::unique_ptr<ActionInterval> inner)
    : ActionInterval(inner ? inner->getDuration() : 0), m_inner(std::move(inner)) {}

void EaseBackOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (m_inner)
        m_inner->startWithTarget(target);
}

void EaseBackOut::update(float t) {
    if (!m_inner)
        return;
    if (t >= 1.0f) {
        m_inner->update(1.0f);
        return;
    }
    const float u = t - 1.0f;
    m_inner->update(u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f);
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
