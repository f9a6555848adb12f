#include "levels/LevelLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/GameState.h"
#include "shell/Navigation.h"
#include "shell/PlayClick.h"

#include <cstdio>
#include <string>

std::string LevelLayer::time_format(int seconds) {
    const int minutes = (seconds % 3600) / 60;
    const int rest = seconds % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%s%d : %s%d", minutes <= 9 ? "0" : "", minutes, rest <= 9 ? "0" : "",
                  rest);
    return text;
}

void LevelLayer::onTicking(float /*dt*/) {
    --m_secondsLeft;
    if (m_secondsLeft > 0) {
        m_clockLabel = dynamic_cast<engine::Label*>(getChildByTag(0));
        if (m_clockLabel) {
            m_clockLabel->setString(time_format(m_secondsLeft));
        }
        return;
    }
    // At exactly 0 the clock keeps showing 00 : 01.
    if (m_secondsLeft < 0 && !m_gameOverAdded) {
        m_gameOverAdded = true;
        pausecheck = m_data.number;
        if (auto overlay = createGameoverOverlay()) {
            addChild(std::move(overlay), 5);
        }
    }
}

void LevelLayer::hintaction() {
    if (hint == 0) {
        return;
    }
    int chosen = -1;
    for (int i = 0; i < kObjectCount; ++i) {
        if (m_objectState[i] == Listed) {
            chosen = i;
            break;
        }
    }
    if (chosen < 0) {
        return;
    }
    engine::AudioEngine::instance().playEffect("Hint.mp3");
    --hint;
    m_hintLabel->setString(std::to_string(hint));
    if (auto effect = engine::ParticleSystem::create("hideen_obj_hint_partical.plist")) {
        effect->setPosition(m_objects[chosen]->getPosition());
        effect->setDuration(1.0f);
        effect->setScale(m_sx, m_sy);
        m_lastHintEffect = addChild(std::move(effect), 5);
    }
}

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

void LevelLayer::onBackKey() {
    engine::Director::instance().replaceScene(mainMenuScene());
}

void LevelLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (storeTouchPoint(touches)) {
        logStoredTouchPoint();
    }
}
