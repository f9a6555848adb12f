/*
 * Reads both scales when started, so the blend begins at the node's current scale.
 */
#include "engine/actions/ScaleTo.h"

namespace engine {

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_fromX = target->getScaleX();
    m_fromY = target->getScaleY();
}

} // namespace engine
