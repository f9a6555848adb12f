#pragma once
#include "engine/scene/Layer.h"

#include <array>
#include <memory>

namespace engine {
class Label;
class Menu;
class MenuItem;
class MenuItemImage;
class Sprite;
} // namespace engine

// The overlay of a won level: rating stars, score, hints, and next, replay, level list and home.
class Levelcomplete : public engine::Layer {
public:
    // The overlay set up from `time_check`, `nextcheck`, `score_temp` and `hint`, or nullptr when the
    // engine's layer fails.
    static std::unique_ptr<Levelcomplete> create();

    const char* className() const override { return "Levelcomplete"; }
    bool init() override;

    // The full-screen background item only swallows touches.
    void mainbg1_action(engine::MenuItem* item);
    // To the main menu.
    void home_action(engine::MenuItem* item);
    // Level `pausecheck` + 1 with the running score; nothing unless `pausecheck` is 1 to 29.
    void next_action(engine::MenuItem* item);
    // Level `pausecheck` from its start with the score it was entered with; nothing unless 1 to 30.
    void replay_action(engine::MenuItem* item);
    // To the page selection.
    void level_action(engine::MenuItem* item);
    // Every frame: shows the stars that `time_check` rates; other codes leave the stars as they are.
    void star_check(float dt);

    // Store (and log) the touch point only.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // Opens the main menu; the level beneath hears the key as well.
    void onBackKey() override;

private:
    void applyRating();
    std::unique_ptr<engine::Label> makeText(const char* text, float x, float y) const;

    engine::Vec2 m_touchPoint;
    engine::Size m_winSize;
    float m_sx = 0;
    float m_sy = 0;
    engine::MenuItemImage* m_background = nullptr;
    engine::MenuItemImage* m_home = nullptr;
    engine::MenuItemImage* m_next = nullptr;
    engine::MenuItemImage* m_replay = nullptr;
    engine::MenuItemImage* m_levelList = nullptr;
    engine::Menu* m_backgroundMenu = nullptr;
    engine::Menu* m_homeMenu = nullptr;
    engine::Menu* m_nextMenu = nullptr;
    engine::Menu* m_replayMenu = nullptr;
    engine::Menu* m_levelListMenu = nullptr;
    std::array<engine::Sprite*, 3> m_stars{};
    engine::Label* m_scoreValue = nullptr;
    engine::Label* m_scoreCaption = nullptr;
    engine::Label* m_hintsCaption = nullptr;
    engine::Label* m_hintsValue = nullptr;
};
