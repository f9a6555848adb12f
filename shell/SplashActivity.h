#pragma once
#include "shell/ScreenLayer.h"

#include <memory>
#include <vector>

namespace engine {
class Scene;
class Sprite;
struct Touch;
} // namespace engine

// The first screen of every run: a splash picture with a play picture; a touch that ends on the play
// picture opens the main menu.
class SplashActivity : public ScreenLayer {
public:
    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<SplashActivity> create();
    const char* className() const override { return "SplashActivity"; }

    // Hides the host's more-games button and lays out the two pictures.
    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    // Only the end of a touch counts: on the play picture (edges included) it opens the main menu.
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // Asks the host's main activity for "getInstance" between two log lines; the screen stays.
    void onBackKey() override;

private:
    // Stores the touch in this layer's own space, which undoes the banner squeeze.
    void storeTouch(const std::vector<engine::Touch*>& touches);

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_play = nullptr;
};
