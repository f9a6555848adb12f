#pragma once
#include "engine/scene/MenuItem.h"
#include "shell/OverlayButton.h"
#include "shell/ScreenLayer.h"

// What the three overlays a level adds over itself share: buttons scaled like the rest of the overlay,
// and the replay of the level that opened the overlay.
class OverlayLayer : public ScreenLayer {
protected:
    // An overlay button whose menu stands at `position` (window points), scaled (m_sx, m_sy).
    OverlayButton addButton(const char* picture, engine::Vec2 position, engine::MenuItem::Callback handler);

    // Level `pausecheck` from its start with the score it was entered with: `score_temp` back to `score`,
    // `pausecheck` cleared, the director running, a click, then the new level scene. Nothing unless
    // `pausecheck` is 1 to 30.
    static void replayLevel();
};
