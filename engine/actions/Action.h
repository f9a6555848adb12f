#pragma once
#include <memory>

namespace engine {

class Node;

// Something that changes a node over time, stepped once per frame by the action manager.
class Action {
public:
    virtual ~Action() = default;
    // Called when the action starts on its target.
    virtual void startWithTarget(Node* target) { m_target = target; }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Called when the action stops, done or not.
    virtual void stop() { m_target = nullptr; }
    // A fresh copy, not started (sequences and repeats use it).
    virtual std::unique_ptr<Action> clone() const = 0;
    Node* getTarget() const { return m_target; }

protected:
    Node* m_target = nullptr;
};

// An action with a duration: update(t) is called with t from 0 to 1, ending exactly at 1.
class ActionInterval : public Action {
public:
    explicit ActionInterval(float duration) : m_duration(duration) {}
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    // t in [0, 1]; t = 1 sets the exact final value.
    virtual void update(float t) = 0;
    float getDuration() const { return m_duration; }
    float getElapsed() const { return static_cast<float>(m_elapsed); }

private:
    float m_duration;
    double m_elapsed = 0;
    bool m_done = false;
};

} // namespace engine
