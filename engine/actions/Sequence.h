#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/IntervalKind.h"

#include <vector>

namespace engine {

// Runs actions one after another on the same target; time left over by one goes to the next.
class Sequence : public ActionInterval {
public:
    explicit Sequence(std::vector<std::unique_ptr<ActionInterval>> actions);
    template <class... A> static std::unique_ptr<Sequence> create(std::unique_ptr<A>... actions) {
        std::vector<std::unique_ptr<ActionInterval>> list;
        (list.push_back(std::move(actions)), ...);
        return std::make_unique<Sequence>(std::move(list));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override;

private:
    std::vector<std::unique_ptr<ActionInterval>> m_actions;
    std::vector<detail::KnownUpdate> m_updates; // update() of each action, devirtualised where known
    std::vector<float> m_ends;                  // cumulative end time of each action
    std::size_t m_current = 0;
    bool m_started = false;
};

} // namespace engine
