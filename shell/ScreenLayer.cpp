/*
 * Gives the screens their scales, touch bookkeeping, picture placement and sound setting. A screen
 * must measure the window before it places pictures, because m_sx and m_sy start at 0 and both
 * positions and sprite scales are made from them. The touch handlers all go through
 * storeTouchPoint(), whose kept point the log lines print.
 */
#include "shell/ScreenLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Sprite.h"
#include "shell/GameState.h"
#include "shell/HostClasses.h"
#include "shell/ScreenTouch.h"

void ScreenLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    storeAndLogTouchPoint(touches);
}

void ScreenLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    storeTouchPoint(touches);
}

void ScreenLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    storeAndLogTouchPoint(touches);
}

void ScreenLayer::measureWindow() {
    m_winSize = engine::Director::instance().getWinSize();
    // The axes scale separately: a 1024 x 768 window gives 1 and 1, a 2048 x 768 one gives 2 and 1
    // and stretches pictures sideways.
    m_sx = m_winSize.width * (1.0f / 1024);
    m_sy = m_winSize.height / 768;
}

void ScreenLayer::readWindowSize() {
    measureWindow();
    engine::log("width : %f", m_winSize.width);
    engine::log("height : %f", m_winSize.height);
}

bool ScreenLayer::storeTouchPoint(const std::vector<engine::Touch*>& touches) {
    // The old point is its own fallback, so an empty set or a null first touch leaves it
    // unchanged. The result tells only whether the set was empty.
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
    return !touches.empty();
}

void ScreenLayer::storeAndLogTouchPoint(const std::vector<engine::Touch*>& touches) {
    storeTouchPoint(touches);
    logStoredTouchPoint();
}

void ScreenLayer::logStoredTouchPoint() const {
    logTouchPoint(m_touchPoint);
}

engine::Sprite* ScreenLayer::addPicture(const std::string& file, engine::Vec2 position, int z) {
    auto sprite = engine::Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(m_sx, m_sy);
    return addChild(std::move(sprite), z);
}

void ScreenLayer::applySoundSetting(float volume) {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    if (sound_On_Off == 1) {
        audio.playBackgroundMusic("HiddenMainScreen.mp3", true);
        audio.setBackgroundMusicVolume(volume);
        audio.setEffectsVolume(volume);
    } else if (sound_On_Off == 0) {
        // Mutes without asking the engine to stop the track.
        audio.setBackgroundMusicVolume(0.0f);
        audio.setEffectsVolume(0.0f);
    }
}

void ScreenLayer::askHostForWebView() {
    engine::log("Open Web View......");
    // Called only for its effect on the host. Without the method, both log lines still appear.
    if (auto getInstance =
            engine::Jni::findStaticMethod(host::kMainActivity, "getInstance", host::kMainActivitySignature))
        getInstance->call();
    engine::log("Back Key Click");
}
