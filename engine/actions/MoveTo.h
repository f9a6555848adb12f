#pragma once
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

// Moves the target from where it stands at the start to a position.
class MoveTo : public ActionInterval {
public:
    MoveTo(float duration, Vec2 to) : ActionInterval(duration), m_to(to) {}
    static std::unique_ptr<MoveTo> create(float duration, Vec2 to) {
        return std::make_unique<MoveTo>(duration, to);
    }
    void startWithTarget(Node* target) override;
    // Inline so that composites which know the exact class can call it without a virtual call.
    void update(float t) override {
        if (m_target)
            m_target->setPosition(t == 1.0f ? m_to : m_from + (m_to - m_from) * t);
    }
    std::unique_ptr<Action> clone() const override { return create(getDuration(), m_to); }

private:
    Vec2 m_from;
    Vec2 m_to;
};

} // namespace engine
