#pragma once
#include <limits>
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
    explicit ActionInterval(float duration)
        : m_duration(duration),
          m_endAt(duration <= 0 ? -std::numeric_limits<double>::infinity() : m_duration - kEndSlack) {}
    void startWithTarget(Node* target) override;
    void step(float dt) override {
        float t;
        advance(dt, t);
        update(t);
    }
    bool isDone() const override { return m_done; }
    // t in [0, 1]; t = 1 sets the exact final value.
    virtual void update(float t) = 0;
    // The clock part of step(): adds dt and sets t to what update() is called with; true once done,
    // and t is then exactly 1.
    bool advance(double dt, float& t) {
        m_elapsed += dt;
        if (m_elapsed >= m_endAt) {
            m_done = true;
            t = 1.0f;
            return true;
        }
        t = static_cast<float>(m_elapsed / m_duration);
        return false;
    }
    float getDuration() const { return static_cast<float>(m_duration); }
    float getElapsed() const { return static_cast<float>(m_elapsed); }

private:
    // Elapsed time this close to the duration counts as the end, so float frame sums never need an extra
    // frame.
    static constexpr double kEndSlack = 1e-5;

    double m_duration; // a float, kept as a double for the division in advance()
    double m_endAt;    // elapsed time from which it is done: the duration less the slack, or at once
    double m_elapsed = 0;
    bool m_done = false;
};

} // namespace engine
