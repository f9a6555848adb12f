#pragma once
#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

// Scales the target from its scale at the start to (sx, sy).
class ScaleTo : public ActionInterval {
public:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), m_toX(sx), m_toY(sy) {}
    static std::unique_ptr<ScaleTo> create(float duration, float scale) {
        return std::make_unique<ScaleTo>(duration, scale, scale);
    }
    static std::unique_ptr<ScaleTo> create(float duration, float sx, float sy) {
        return std::make_unique<ScaleTo>(duration, sx, sy);
    }
    void startWithTarget(Node* target) override;
    // Inline so that composites which know the exact class can call it without a virtual call.
    void update(float t) override {
        if (!m_target)
            return;
        if (t == 1.0f)
            m_target->setScale(m_toX, m_toY);
        else
            m_target->setScale(m_fromX + (m_toX - m_fromX) * t, m_fromY + (m_toY - m_fromY) * t);
    }
    std::unique_ptr<Action> clone() const override { return create(getDuration(), m_toX, m_toY); }

private:
    float m_fromX = 1, m_fromY = 1;
    float m_toX, m_toY;
};

} // namespace engine
