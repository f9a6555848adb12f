#pragma once
#include "overlays/OverlayLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class MenuItem;
}

// The pause overlay a level adds over itself: resume, replay and home.
class Pausescreen : public OverlayLayer {
public:
    // The overlay set up (it also applies the sound setting), or nullptr when the engine's layer fails.
    static std::unique_ptr<Pausescreen> create();

    const char* className() const override { return "Pausescreen"; }
    bool init() override;
    // The pictures it shows, for decoding ahead of it.
    static std::vector<std::string> pictures();

    // The full-screen background item only swallows touches.
    void mainbg1_action(engine::MenuItem* item);
    // To the page selection, the director running again.
    void home_action(engine::MenuItem* item);
    // Level `pausecheck` from its start with the score it was entered with; nothing unless 1 to 30.
    void replay_action(engine::MenuItem* item);
    // Hands the level back through `levelcheck` and hides this overlay; nothing unless `pausecheck` is 1
    // to 30.
    void resume_action(engine::MenuItem* item);

    // Heard even while hidden: resumes the director and opens the main menu.
    void onBackKey() override;

private:
    OverlayButton m_background;
    OverlayButton m_home;
    OverlayButton m_replay;
    OverlayButton m_resume;
};
