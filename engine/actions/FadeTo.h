#pragma once
#include "engine/actions/Action.h"

#include <cstdint>

namespace engine {

// Fades the target's opacity from its value at the start to a value.
class FadeTo : public ActionInterval {
public:
    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), m_to(opacity) {}
    static std::unique_ptr<FadeTo> create(float duration, std::uint8_t opacity) {
        return std::make_unique<FadeTo>(duration, opacity);
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override { return create(getDuration(), m_to); }

private:
    std::uint8_t m_from = 255;
    std::uint8_t m_to;
};

} // namespace engine
