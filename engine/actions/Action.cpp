/*
 * Rewinds the clock on every start, so a finished action can run again.
 */
#include "engine/actions/Action.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

} // namespace engine
