#include "overlays/Levelcomplete.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Create.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "levels/SceneForLevel.h"
#include "menus/HelloWorld.h"
#include "menus/ScreenTouch.h"
#include "menus/selectbunch.h"
#include "overlays/OverlayButton.h"
#include "shell/GameState.h"
#include "shell/GoogleAnalytics.h"

#include <string>

namespace {

// Where the next button waits, out of reach, after the last level of a page (raw window point).
constexpr engine::Vec2 kNextParked{2000000000.0f, 20000000.0f};

} // namespace

std::unique_ptr<Levelcomplete> Levelcomplete::create() {
    return engine::create<Levelcomplete>();
}

bool Levelcomplete::init() {
    if (!engine::Layer::init())
        return false;
    GoogleAnalytics::sendScreen("Mirevale_Levelcomplete");
    setKeypadEnabled(true);
    setTouchEnabled(true);

    m_winSize = engine::Director::instance().getWinSize();
    m_sx = m_winSize.width * (1.0f / 1024);
    m_sy = m_winSize.height / 768;
    engine::log("width : %f", m_winSize.width);
    engine::log("height : %f", m_winSize.height);

    const float dx = m_winSize.width / 1024;
    const float dy = m_winSize.height / 768;
    OverlayButton button =
        addOverlayButton(*this, "levelcomplete_Bg.jpg", {m_winSize.width * 0.5f, m_winSize.height * 0.5f},
                         m_sx, m_sy, [this](engine::MenuItem* item) { mainbg1_action(item); });
    m_background = button.item;
    m_backgroundMenu = button.menu;
    button = addOverlayButton(*this, "chooselevel.png", {dx * 200, dy * 157}, m_sx, m_sy,
                              [this](engine::MenuItem* item) { level_action(item); });
    m_levelList = button.item;
    m_levelListMenu = button.menu;
    button = addOverlayButton(*this, "levelcomphome.png", {dx * 410, dy * 157}, m_sx, m_sy,
                              [this](engine::MenuItem* item) { home_action(item); });
    m_home = button.item;
    m_homeMenu = button.menu;
    button = addOverlayButton(*this, "levelcompreplay.png", {dx * 635, dy * 157}, m_sx, m_sy,
                              [this](engine::MenuItem* item) { replay_action(item); });
    m_replay = button.item;
    m_replayMenu = button.menu;
    const engine::Vec2 nextAt = nextcheck == 10 ? kNextParked : engine::Vec2{dx * 850, dy * 157};
    button = addOverlayButton(*this, "levelcompnext.png", nextAt, m_sx, m_sy,
                              [this](engine::MenuItem* item) { next_action(item); });
    m_next = button.item;
    m_nextMenu = button.menu;

    const float starX[] = {320, 510, 700};
    for (int i = 0; i < 3; ++i) {
        auto star = engine::Sprite::create("levelcompstar.png");
        star->setPosition(dx * starX[i], dy * 480);
        star->setScale(m_sx, m_sy);
        star->setVisible(false);
        m_stars[i] = addChild(std::move(star));
    }

    m_scoreCaption = addChild(makeText("SCORE :", 200, 340), 5);
    auto scoreValue = makeText("00", 300, 340);
    scoreValue->setString(std::to_string(score_temp));
    m_scoreValue = addChild(std::move(scoreValue), 5);
    m_hintsCaption = addChild(makeText("HINTS :", 600, 340), 5);
    auto hintsValue = makeText("00", 700, 340);
    hintsValue->setString(std::to_string(hint));
    m_hintsValue = addChild(std::move(hintsValue), 5);

    applyRating();
    schedule("star_check", [this](float dt) { star_check(dt); });
    return true;
}

std::unique_ptr<engine::Label> Levelcomplete::makeText(const char* text, float x, float y) const {
    auto label = engine::Label::create(text, "Static Bold.ttf", 40);
    label->setPosition(m_winSize.width / 1024 * x, m_winSize.height / 768 * y);
    label->setColor({255, 255, 0});
    label->setScale(m_sx, m_sy);
    return label;
}

void Levelcomplete::applyRating() {
    int shown = 0;
    switch (time_check) {
    case 1:
        shown = 3;
        break;
    case 2:
        shown = 2;
        break;
    case 3:
        shown = 1;
        break;
    default:
        return;
    }
    for (int i = 0; i < 3; ++i)
        m_stars[i]->setVisible(i < shown);
}

void Levelcomplete::star_check(float /*dt*/) {
    applyRating();
}

void Levelcomplete::mainbg1_action(engine::MenuItem* /*item*/) {}

void Levelcomplete::home_action(engine::MenuItem* /*item*/) {
    engine::AudioEngine::instance().playEffect("Btn Press.mp3");
    engine::Director::instance().replaceScene(HelloWorld::scene());
}

void Levelcomplete::next_action(engine::MenuItem* /*item*/) {
    if (pausecheck < 1 || pausecheck > 29)
        return;
    const int level = pausecheck;
    pausecheck = 0;
    engine::AudioEngine::instance().playEffect("click sound.mp3");
    engine::Director::instance().replaceScene(sceneForLevel(level + 1));
}

void Levelcomplete::replay_action(engine::MenuItem* /*item*/) {
    if (pausecheck < 1 || pausecheck > 30)
        return;
    const int level = pausecheck;
    score_temp = score;
    pausecheck = 0;
    engine::Director::instance().resume();
    engine::AudioEngine::instance().playEffect("Btn Press.mp3");
    engine::Director::instance().replaceScene(sceneForLevel(level));
}

void Levelcomplete::level_action(engine::MenuItem* /*item*/) {
    engine::AudioEngine::instance().playEffect("Btn Press.mp3");
    engine::Director::instance().replaceScene(selectbunch::scene());
}

void Levelcomplete::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
    logTouchPoint(m_touchPoint);
}

void Levelcomplete::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
}

void Levelcomplete::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
    logTouchPoint(m_touchPoint);
}

void Levelcomplete::onBackKey() {
    engine::Director::instance().replaceScene(HelloWorld::scene());
}
