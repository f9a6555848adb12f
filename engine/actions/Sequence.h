#pragma once
#include "engine/actions/CompositeAction.h"

#include <vector>

namespace engine {

// Runs actions one after another on the same target; time left over by one goes to the next.
class Sequence : public CompositeAction {
public:
    explicit Sequence(Parts actions);
    template <class... A> static std::unique_ptr<Sequence> create(std::unique_ptr<A>... actions) {
        return std::make_unique<Sequence>(partsOf(std::move(actions)...));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override;

private:
    std::vector<float> m_ends; // cumulative end time of each action
    std::size_t m_current = 0;
    bool m_started = false;
};

} // namespace engine
