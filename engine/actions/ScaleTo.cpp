#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_fromX = target->getScaleX();
    m_fromY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target)
        return;
    if (t == 1.0f)
        m_target->setScale(m_toX, m_toY);
    else
        m_target->setScale(m_fromX + (m_toX - m_fromX) * t, m_fromY + (m_toY - m_fromY) * t);
}

} // namespace engine
