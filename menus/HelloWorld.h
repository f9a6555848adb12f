#pragma once
#include "engine/actions/Animate.h"
#include "shell/ScreenLayer.h"

#include <memory>
#include <vector>

namespace engine {
class Scene;
class Sprite;
struct Touch;
} // namespace engine

// The main menu: animated background and Start picture, the menu music, and the way to the page selection.
class HelloWorld : public ScreenLayer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<HelloWorld> create();
    const char* className() const override { return "HelloWorld"; }

    // Tells the host the main screen shows, sends the screen view, lays out, sets sound by sound_On_Off.
    bool init() override;
    // A touch on Start (edges included) hides the host's button, clicks and opens the page selection.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    // Asks the host's main activity for "getInstance" between two log lines; the screen stays.
    void onBackKey() override;

    // Timer target: shows the host's more-games button again.
    void More_delay(float dt);
    // Timer target: turns this layer's touch handling back on.
    void TouchEnable(float dt);

private:
    engine::Sprite* m_background = nullptr;
    engine::Animation m_startAnimation;
    engine::Animation m_backgroundAnimation;
    engine::Sprite* m_start = nullptr;
};
