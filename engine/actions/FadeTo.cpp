/*
 * Blends opacity in float from the value read at the start, so fades work in both directions.
 */
#include "engine/actions/FadeTo.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!m_target)
        return;
    if (t == 1.0f) {
        m_target->setOpacity(m_to);
        return;
    }
    // Eased fades may overshoot; opacity stays within 0..255.
    const float value =
        static_cast<float>(m_from) + (static_cast<float>(m_to) - static_cast<float>(m_from)) * t;
    // Clamped before narrowing: 0 to 255 at an eased t of 1.1 rounds to about 281, which would
    // wrap to 25.
    m_target->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

} // namespace engine
