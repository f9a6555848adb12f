#pragma once
#include "engine/actions/CompositeAction.h"

#include <vector>

namespace engine {

// Runs actions side by side on the same target; lasts as long as the longest.
class Spawn : public CompositeAction {
public:
    explicit Spawn(Parts actions);
    template <class... A> static std::unique_ptr<Spawn> create(std::unique_ptr<A>... actions) {
        return std::make_unique<Spawn>(partsOf(std::move(actions)...));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    std::unique_ptr<Action> clone() const override;

private:
    // Reached its end: no longer updated, so a shorter one does not pin its value.
    std::vector<char> m_finished;
};

} // namespace engine
