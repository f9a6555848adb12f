#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"

#include <cstdint>

namespace engine {

// Repeats an action forever; never done.
class RepeatForever : public Action {
public:
    explicit RepeatForever(std::unique_ptr<ActionInterval> inner);
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<ActionInterval> inner) {
        return std::make_unique<RepeatForever>(std::move(inner));
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override { stepBy(dt); }
    bool isDone() const override { return false; }
    void stop() override;
    std::unique_ptr<Action> clone() const override;

private:
    friend class ActionManager;

    // The exact classes of the inner action and of what it eases; Other also when there is none.
    enum class Chain : std::uint8_t { Other, MoveTo, ScaleTo, EasedMoveTo, EasedScaleTo };

    // step(), inline so that the action manager steps the common chains without a call per level (it
    // converts dt once): the classes named in Chain override neither step() nor isDone(), so their
    // parts are called directly.
    void stepBy(double dt) {
        float t;
        if (m_chain == Chain::EasedMoveTo) {
            if (m_inner->advance(dt, t))
                return nextRound();
            return static_cast<MoveTo*>(m_leaf)->MoveTo::update(EaseBackOut::ease(t));
        }
        if (m_chain == Chain::EasedScaleTo) {
            if (m_inner->advance(dt, t))
                return nextRound();
            return static_cast<ScaleTo*>(m_leaf)->ScaleTo::update(EaseBackOut::ease(t));
        }
        if (m_chain == Chain::MoveTo) {
            if (m_inner->advance(dt, t))
                return nextRound();
            return static_cast<MoveTo*>(m_leaf)->MoveTo::update(t);
        }
        if (m_chain == Chain::ScaleTo) {
            if (m_inner->advance(dt, t))
                return nextRound();
            return static_cast<ScaleTo*>(m_leaf)->ScaleTo::update(t);
        }
        if (!m_inner)
            return;
        m_inner->step(static_cast<float>(dt)); // exact: dt came from a float
        if (m_inner->isDone())
            restart();
    }

    // A known chain reached its end: shows the end value, then restarts.
    void nextRound();
    // Restarts the finished inner action with the time past its end, so rounds do not drift.
    void restart();

    std::unique_ptr<ActionInterval> m_inner;
    ActionInterval* m_leaf = nullptr; // the move or scale the chain ends in (m_inner or the action it eases)
    Chain m_chain = Chain::Other;
};

} // namespace engine
