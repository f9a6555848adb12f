#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/IntervalKind.h"

namespace engine {

// Repeats an action forever; never done.
class RepeatForever : public Action {
public:
    explicit RepeatForever(std::unique_ptr<ActionInterval> inner);
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<ActionInterval> inner) {
        return std::make_unique<RepeatForever>(std::move(inner));
    }
    void startWithTarget(Node* target) override;
    // Inline so that the action manager steps the common chains without a call per level.
    void step(float dt) override {
        // The known classes do not override step() or isDone(): their parts are called directly.
        switch (m_innerKind) {
        case detail::IntervalKind::Other:
            if (!m_inner)
                return;
            m_inner->step(dt);
            if (!m_inner->isDone())
                return;
            break;
        case detail::IntervalKind::EaseBackOut:
            static_cast<EaseBackOut&>(*m_inner).EaseBackOut::update(m_inner->advance(dt));
            if (!m_inner->ActionInterval::isDone())
                return;
            break;
        default:
            detail::updateLeaf(m_inner.get(), m_innerKind, m_inner->advance(dt));
            if (!m_inner->ActionInterval::isDone())
                return;
            break;
        }
        nextRound();
    }
    bool isDone() const override { return false; }
    void stop() override;
    std::unique_ptr<Action> clone() const override;

private:
    // Restarts the finished inner action with the time past its end, so rounds do not drift.
    void nextRound();

    std::unique_ptr<ActionInterval> m_inner;
    detail::IntervalKind m_innerKind; // Other also when there is no inner action
};

} // namespace engine
