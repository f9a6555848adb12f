#include "overlays/Pausescreen.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "levels/SceneForLevel.h"
#include "menus/HelloWorld.h"
#include "menus/ScreenTouch.h"
#include "menus/selectbunch.h"
#include "overlays/OverlayButton.h"
#include "shell/GameState.h"
#include "shell/GoogleAnalytics.h"
#include "shell/PlayClick.h"

std::unique_ptr<Pausescreen> Pausescreen::create() {
    return engine::create<Pausescreen>();
}

bool Pausescreen::init() {
    if (!engine::Layer::init())
        return false;
    setKeypadEnabled(true);
    GoogleAnalytics::sendScreen("Mirevale_Pausescreen");
    setTouchEnabled(true);

    m_winSize = engine::Director::instance().getWinSize();
    m_sx = m_winSize.width * (1.0f / 1024);
    m_sy = m_winSize.height / 768;
    engine::log("width : %f", m_winSize.width);
    engine::log("height : %f", m_winSize.height);

    const float dx = m_winSize.width / 1024;
    const float dy = m_winSize.height / 768;
    OverlayButton button =
        addOverlayButton(*this, "pausedbg.jpg", {m_winSize.width * 0.5f, m_winSize.height * 0.5f}, m_sx, m_sy,
                         [this](engine::MenuItem* item) { mainbg1_action(item); });
    m_background = button.item;
    m_backgroundMenu = button.menu;
    button = addOverlayButton(*this, "chooselevel.png", {dx * 510, dy * 157}, m_sx, m_sy,
                              [this](engine::MenuItem* item) { home_action(item); });
    m_home = button.item;
    m_homeMenu = button.menu;
    button = addOverlayButton(*this, "pauseplaygain.png", {dx * 300, dy * 157}, m_sx, m_sy,
                              [this](engine::MenuItem* item) { replay_action(item); });
    m_replay = button.item;
    m_replayMenu = button.menu;
    button = addOverlayButton(*this, "pauseresume.png", {dx * 120, dy * 157}, m_sx, m_sy,
                              [this](engine::MenuItem* item) { resume_action(item); });
    m_resume = button.item;
    m_resumeMenu = button.menu;

    auto& audio = engine::AudioEngine::instance();
    if (sound_On_Off == 1) {
        audio.playBackgroundMusic("HiddenMainScreen.mp3", true);
        audio.setBackgroundMusicVolume(5.0f);
        audio.setEffectsVolume(5.0f);
    } else if (sound_On_Off == 0) {
        audio.setBackgroundMusicVolume(0.0f);
        audio.setEffectsVolume(0.0f);
    }
    return true;
}

void Pausescreen::mainbg1_action(engine::MenuItem* /*item*/) {}

void Pausescreen::home_action(engine::MenuItem* /*item*/) {
    play_click(engine::AudioEngine::instance());
    engine::Director::instance().resume();
    engine::Director::instance().replaceScene(selectbunch::scene());
}

void Pausescreen::replay_action(engine::MenuItem* /*item*/) {
    if (pausecheck < 1 || pausecheck > 30)
        return;
    const int level = pausecheck;
    score_temp = score;
    pausecheck = 0;
    engine::Director::instance().resume();
    play_click(engine::AudioEngine::instance());
    engine::Director::instance().replaceScene(sceneForLevel(level));
}

void Pausescreen::resume_action(engine::MenuItem* /*item*/) {
    if (pausecheck < 1 || pausecheck > 30)
        return;
    levelcheck = pausecheck;
    play_click(engine::AudioEngine::instance());
    engine::Director::instance().resume();
    setTouchEnabled(false);
    setVisible(false);
}

void Pausescreen::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
    logTouchPoint(m_touchPoint);
}

void Pausescreen::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
}

void Pausescreen::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
    logTouchPoint(m_touchPoint);
}

void Pausescreen::onBackKey() {
    engine::Director::instance().resume();
    engine::Director::instance().replaceScene(HelloWorld::scene());
}
