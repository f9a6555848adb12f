#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/IntervalKind.h"

#include <vector>

namespace engine {

// Runs actions side by side on the same target; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    explicit Spawn(std::vector<std::unique_ptr<ActionInterval>> actions);
    template <class... A> static std::unique_ptr<Spawn> create(std::unique_ptr<A>... actions) {
        std::vector<std::unique_ptr<ActionInterval>> list;
        (list.push_back(std::move(actions)), ...);
        return std::make_unique<Spawn>(std::move(list));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override;

private:
    std::vector<std::unique_ptr<ActionInterval>> m_actions;
    std::vector<detail::KnownUpdate> m_updates; // update() of each action, devirtualised where known
    // Reached its end: no longer updated, so a shorter one does not pin its value.
    std::vector<char> m_finished;
};

} // namespace engine
