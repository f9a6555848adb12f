#pragma once
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves the target from where it stands at the start to a position.
class MoveTo : public ActionInterval {
public:
    MoveTo(float duration, Vec2 to) : ActionInterval(duration), m_to(to) {}
    static std::unique_ptr<MoveTo> create(float duration, Vec2 to) { return std::make_unique<MoveTo>(duration, to); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override { return create(getDuration(), m_to); }

private:
    Vec2 m_from;
    Vec2 m_to;
};

} // namespace engine
