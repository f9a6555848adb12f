#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getPosition();
}

void MoveTo::update(float t) {
    if (!m_target)
        return;
    if (t == 1.0f)
        m_target->setPosition(m_to);
    else
        m_target->setPosition(m_from + (m_to - m_from) * t);
}

} // namespace engine
