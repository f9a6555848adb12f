#pragma once
#include "engine/actions/Action.h"

namespace engine {

// Repeats an action forever; never done.
class RepeatForever : public Action {
public:
    explicit RepeatForever(std::unique_ptr<ActionInterval> inner) : m_inner(std::move(inner)) {}
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<ActionInterval> inner) {
        return std::make_unique<RepeatForever>(std::move(inner));
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    std::unique_ptr<Action> clone() const override;
    // The repeated action, or nullptr.
    ActionInterval* getInner() const { return m_inner.get(); }
    // Call once the inner action is done (its end value shown): starts it again with the time past its
    // end, so rounds do not drift.
    void restart();

private:
    std::unique_ptr<ActionInterval> m_inner;
};

} // namespace engine
