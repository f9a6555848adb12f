#include "overlays/Gameover.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "levels/SceneForLevel.h"
#include "menus/HelloWorld.h"
#include "menus/ScreenTouch.h"
#include "overlays/OverlayButton.h"
#include "shell/GameState.h"
#include "shell/GoogleAnalytics.h"
#include "shell/PlayClick.h"

std::unique_ptr<Gameover> Gameover::create() {
    return engine::create<Gameover>();
}

bool Gameover::init() {
    if (!engine::Layer::init())
        return false;
    setKeypadEnabled(true);
    GoogleAnalytics::sendScreen("Mirevale_Gameover");
    setTouchEnabled(true);

    m_winSize = engine::Director::instance().getWinSize();
    m_sx = m_winSize.width * (1.0f / 1024);
    m_sy = m_winSize.height / 768;
    engine::log("width : %f", m_winSize.width);
    engine::log("height : %f", m_winSize.height);

    const float dx = m_winSize.width / 1024;
    const float dy = m_winSize.height / 768;
    OverlayButton button =
        addOverlayButton(*this, "levelfailedbg.jpg", {m_winSize.width * 0.5f, m_winSize.height * 0.5f}, m_sx,
                         m_sy, [this](engine::MenuItem* item) { mainbg1_action(item); });
    m_background = button.item;
    m_backgroundMenu = button.menu;
    button = addOverlayButton(*this, "levelcomphome.png", {dx * 340, dy * 300}, m_sx, m_sy,
                              [this](engine::MenuItem* item) { home_action(item); });
    m_home = button.item;
    m_homeMenu = button.menu;
    button = addOverlayButton(*this, "levelcompreplay.png", {dx * 670, dy * 300}, m_sx, m_sy,
                              [this](engine::MenuItem* item) { replay_action(item); });
    m_replay = button.item;
    m_replayMenu = button.menu;
    return true;
}

void Gameover::mainbg1_action(engine::MenuItem* /*item*/) {}

void Gameover::home_action(engine::MenuItem* /*item*/) {
    play_click(engine::AudioEngine::instance());
    engine::Director::instance().replaceScene(HelloWorld::scene());
}

void Gameover::replay_action(engine::MenuItem* /*item*/) {
    if (pausecheck < 1 || pausecheck > 30)
        return;
    const int level = pausecheck;
    score_temp = score;
    pausecheck = 0;
    engine::Director::instance().resume();
    play_click(engine::AudioEngine::instance());
    engine::Director::instance().replaceScene(sceneForLevel(level));
}

void Gameover::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
    logTouchPoint(m_touchPoint);
}

void Gameover::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
}

void Gameover::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
    logTouchPoint(m_touchPoint);
}

void Gameover::onBackKey() {
    engine::Director::instance().replaceScene(HelloWorld::scene());
}
