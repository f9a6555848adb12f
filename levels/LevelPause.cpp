#include "levels/LevelLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "shell/GameState.h"
#include "shell/Navigation.h"
#include "shell/PlayClick.h"

// The level's half of pausing: the pause button adds the overlay; the resume poll answers the overlay's
// handshake through `levelcheck`.

void LevelLayer::pauseaction() {
    pausecheck = m_data.number;
    play_click(engine::AudioEngine::instance());
    engine::Director::instance().pause();
    auto overlay = createPauseOverlay();
    setTouchEnabled(false);
    if (overlay) {
        addChild(std::move(overlay), 50);
    }
}

void LevelLayer::touchcheck(float /*dt*/) {
    if (levelcheck != m_data.number) {
        return;
    }
    engine::Director::instance().resume();
    setTouchEnabled(true);
    levelcheck = 0;
}
