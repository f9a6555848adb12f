/*
 * Gives the overlays one way to make buttons in their own scale and one way to restart the level.
 */
#include "overlays/OverlayLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "shell/GameState.h"
#include "shell/Navigation.h"
#include "shell/PlayClick.h"

OverlayButton OverlayLayer::addButton(const char* picture, engine::Vec2 position,
                                      engine::MenuItem::Callback handler) {
    return addOverlayButton(*this, picture, position, m_sx, m_sy, std::move(handler));
}

void OverlayLayer::replayLevel() {
    if (pausecheck < 1 || pausecheck > 30)
        return;
    // Kept before pausecheck is cleared; the cleared value makes a second tap stop at the range
    // check.
    const int level = pausecheck;
    score_temp = score;
    pausecheck = 0;
    // A replay may come from a pause, and the new scene needs a running director.
    engine::Director::instance().resume();
    play_click(engine::AudioEngine::instance());
    engine::Director::instance().replaceScene(sceneForLevel(level));
}
