#pragma once
#include "overlays/OverlayLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
}

// The overlay of a level whose time ran out: replay and home.
class Gameover : public OverlayLayer {
public:
    // The overlay set up, or nullptr when the engine's layer fails.
    static std::unique_ptr<Gameover> create();

    const char* className() const override { return "Gameover"; }
    bool init() override;
    // The pictures it shows, for decoding ahead of it.
    static std::vector<std::string> pictures();

    // The full-screen background item only swallows touches.
    void mainbg1_action(engine::MenuItem* item);
    // To the main menu; the director is left as it is.
    void home_action(engine::MenuItem* item);
    // Level `pausecheck` from its start with the score it was entered with; nothing unless 1 to 30.
    void replay_action(engine::MenuItem* item);

    // Opens the main menu; the level beneath hears the key as well.
    void onBackKey() override;

private:
    OverlayButton m_background;
    OverlayButton m_home;
    OverlayButton m_replay;
};
