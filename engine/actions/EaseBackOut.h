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
    void update(float t) override { m_innerUpdate(detail::easeBackOut(t)); }
    void stop() override;
    std::unique_ptr<Action> clone() const override;
    // The eased action, or nullptr.
    ActionInterval* getInner() const { return m_inner.get(); }

private:
    std::unique_ptr<ActionInterval> m_inner;
    detail::KnownUpdate m_innerUpdate;
};

} // namespace engine
