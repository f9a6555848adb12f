#pragma once
#include "overlays/OverlayLayer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class MenuItem;
class Sprite;
} // namespace engine

// The overlay of a won level: rating stars, score, hints, and next, replay, level list and home.
class Levelcomplete : public OverlayLayer {
public:
    // The overlay set up from `time_check`, `nextcheck`, `score_temp` and `hint`, or nullptr when the
    // engine's layer fails.
    static std::unique_ptr<Levelcomplete> create();

    const char* className() const override { return "Levelcomplete"; }
    bool init() override;
    // The pictures it shows, for decoding ahead of it.
    static std::vector<std::string> pictures();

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

    // Opens the main menu; the level beneath hears the key as well.
    void onBackKey() override;

private:
    void applyRating();
    std::unique_ptr<engine::Label> makeText(const char* text, float x, float y) const;

    OverlayButton m_background;
    OverlayButton m_levelList;
    OverlayButton m_home;
    OverlayButton m_replay;
    OverlayButton m_next;
    std::array<engine::Sprite*, 3> m_stars{};
    engine::Label* m_scoreValue = nullptr;
    engine::Label* m_scoreCaption = nullptr;
    engine::Label* m_hintsCaption = nullptr;
    engine::Label* m_hintsValue = nullptr;
};
