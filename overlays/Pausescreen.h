#pragma once
#include "engine/scene/Layer.h"

#include <memory>

namespace engine {
class Menu;
class MenuItem;
class MenuItemImage;
} // namespace engine

// The pause overlay a level adds over itself: resume, replay and home.
class Pausescreen : public engine::Layer {
public:
    // The overlay set up (it also applies the sound setting), or nullptr when the engine's layer fails.
    static std::unique_ptr<Pausescreen> create();

    const char* className() const override { return "Pausescreen"; }
    bool init() override;

    // The full-screen background item only swallows touches.
    void mainbg1_action(engine::MenuItem* item);
    // To the page selection, the director running again.
    void home_action(engine::MenuItem* item);
    // Level `pausecheck` from its start with the score it was entered with; nothing unless 1 to 30.
    void replay_action(engine::MenuItem* item);
    // Hands the level back through `levelcheck` and hides this overlay; nothing unless `pausecheck` is 1
    // to 30.
    void resume_action(engine::MenuItem* item);

    // Store (and log) the touch point only.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // Heard even while hidden: resumes the director and opens the main menu.
    void onBackKey() override;

private:
    engine::Vec2 m_touchPoint;
    engine::Size m_winSize;
    float m_sx = 0;
    float m_sy = 0;
    engine::MenuItemImage* m_background = nullptr;
    engine::MenuItemImage* m_home = nullptr;
    engine::MenuItemImage* m_resume = nullptr;
    engine::MenuItemImage* m_replay = nullptr;
    engine::Menu* m_backgroundMenu = nullptr;
    engine::Menu* m_homeMenu = nullptr;
    engine::Menu* m_replayMenu = nullptr;
    engine::Menu* m_resumeMenu = nullptr;
};
