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

private:
    std::unique_ptr<ActionInterval> m_inner;
};

} // namespace engine
