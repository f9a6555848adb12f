#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/IntervalKind.h"

namespace engine {

// Wraps an action so that it overshoots its end a little and settles back (back-out easing).
class EaseBackOut : public ActionInterval {
public:
    explicit EaseBackOut(std::unique_ptr<ActionInterval> inner);
    static std::unique_ptr<EaseBackOut> create(std::unique_ptr<ActionInterval> inner) {
        return std::make_unique<EaseBackOut>(std::move(inner));
    }
    void startWithTarget(Node* target) override;
    // Inline so that composites which know the exact class can call it without a virtual call.
    void update(float t) override { detail::updateLeaf(m_inner.get(), m_innerKind, ease(t)); }
    void stop() override;
    std::unique_ptr<Action> clone() const override;
    // The eased action, or nullptr.
    ActionInterval* getInner() const { return m_inner.get(); }
    // The back-out curve: 0 at 0, a peak of about 1.1 near 0.58, exactly 1 from 1 on.
    static float ease(float t) {
        constexpr float kOvershoot = 1.70158f;
        if (t >= 1.0f)
            return 1.0f;
        const float u = t - 1.0f;
        return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
    }

private:
    std::unique_ptr<ActionInterval> m_inner;
    detail::IntervalKind m_innerKind;
};

} // namespace engine
