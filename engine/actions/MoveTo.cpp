/*
 * Reads the start position when started, so a sequenced move continues from the previous one.
 */
#include "engine/actions/MoveTo.h"

namespace engine {

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getPosition();
}

} // namespace engine
