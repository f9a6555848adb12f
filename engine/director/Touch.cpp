/*
 * Asks the director to convert the stored view position on each call.
 */
#include "engine/director/Touch.h"

#include "engine/director/Director.h"

namespace engine {

Vec2 Touch::getLocation() const {
    return Director::instance().convertToGL(viewLocation);
}

} // namespace engine
