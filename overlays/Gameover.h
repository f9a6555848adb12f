#pragma once
#include "engine/scene/Layer.h"

#include <memory>

namespace engine {
class Menu;
class MenuItem;
class MenuItemImage;
} // namespace engine

// The overlay of a level whose time ran out: replay and home.
class Gameover : public engine::Layer {
public:
    // The overlay set up, or nullptr when the engine's layer fails.
    static std::unique_ptr<Gameover> create();

    const char* className() const override { return "Gameover"; }
    bool init() override;

    // The full-screen background item only swallows touches.
    void mainbg1_action(engine::MenuItem* item);
    // To the main menu; the director is left as it is.
    void home_action(engine::MenuItem* item);
    // Level `pausecheck` from its start with the score it was entered with; nothing unless 1 to 30.
    void replay_action(engine::MenuItem* item);

    // Store (and log) the touch point only.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // Opens the main menu; the level beneath hears the key as well.
    void onBackKey() override;

private:
    engine::Vec2 m_touchPoint;
    engine::Size m_winSize;
    float m_sx = 0;
    float m_sy = 0;
    engine::MenuItemImage* m_background = nullptr;
    engine::MenuItemImage* m_home = nullptr;
    engine::MenuItemImage* m_replay = nullptr;
    engine::Menu* m_backgroundMenu = nullptr;
    engine::Menu* m_homeMenu = nullptr;
    engine::Menu* m_replayMenu = nullptr;
};
