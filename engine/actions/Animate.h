#pragma once
#include "engine/actions/Action.h"

#include <string>
#include <vector>

namespace engine {

// A frame animation: picture files shown in turn, `delay` seconds each.
struct Animation {
    std::vector<std::string> frames;
    float delay = 0.1f;
};

// Runs an animation on a sprite by changing its picture; ends on the last frame.
class Animate : public ActionInterval {
public:
    explicit Animate(Animation animation);
    static std::unique_ptr<Animate> create(Animation animation) {
        return std::make_unique<Animate>(std::move(animation));
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    std::unique_ptr<Action> clone() const override { return create(m_animation); }
    const Animation& getAnimation() const { return m_animation; }

private:
    Animation m_animation;
    int m_shown = -1;
};

} // namespace engine
