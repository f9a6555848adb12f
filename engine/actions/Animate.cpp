#include "engine/actions/Animate.h"

#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate::Animate(Animation animation)
    : ActionInterval(static_cast<float>(animation.frames.size()) * animation.delay),
      m_animation(std::move(animation)) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_shown = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const int count = static_cast<int>(m_animation.frames.size());
    if (!sprite || count == 0)
        return;
    // Frame i shows from i * delay on; the slack keeps float sums from showing a frame one step late.
    const int index =
        std::clamp(static_cast<int>(std::floor(t * static_cast<float>(count) + 1e-4f)), 0, count - 1);
    if (index == m_shown)
        return;
    m_shown = index;
    sprite->setPicture(m_animation.frames[static_cast<std::size_t>(index)]);
}

} // namespace engine
