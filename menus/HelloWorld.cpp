#include "menus/HelloWorld.h"

#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "menus/ScreenTouch.h"
#include "menus/selectbunch.h"
#include "shell/GameState.h"
#include "shell/GoogleAnalytics.h"
#include "shell/HostClasses.h"
#include "shell/SceneFactory.h"
#include "shell/demoClass.h"

std::unique_ptr<engine::Scene> HelloWorld::scene() {
    auto scene = makeAnchoredScene();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<HelloWorld> HelloWorld::create() {
    return engine::create<HelloWorld>();
}

bool HelloWorld::init() {
    if (!engine::Layer::init())
        return false;
    demoClass::ZemPromotion_ShowMoreButton();
    demoClass::ZemPromotion_ShowHomeScreenPopup(true);
    GoogleAnalytics::sendScreen("Mirevale_HelloWorld");
    setKeypadEnabled(true);
    setTouchEnabled(true);

    m_winSize = engine::Director::instance().getWinSize();
    m_sx = m_winSize.width * (1.0f / 1024);
    m_sy = m_winSize.height / 768;
    engine::log("width : %f", m_winSize.width);
    engine::log("height : %f", m_winSize.height);

    auto background = engine::Sprite::create("Bg1.jpg");
    background->setPosition(m_winSize.width * 0.5f, m_winSize.height * 0.5f);
    background->setScale(m_sx, m_sy);
    m_background = addChild(std::move(background));
    m_backgroundAnimation = {{"Bg1.jpg", "Bg2.jpg"}, 1.0f};
    m_background->runAction(engine::RepeatForever::create(engine::Animate::create(m_backgroundAnimation)));

    auto start = engine::Sprite::create("Start.png");
    start->setPosition(500 * m_sx, 324 * m_sy);
    start->setScale(m_sx, m_sy);
    m_start = addChild(std::move(start));
    m_startAnimation = {{"Start.png", "Start2.png"}, 1.0f};
    m_start->runAction(engine::RepeatForever::create(engine::Animate::create(m_startAnimation)));

    engine::AudioEngine& audio = engine::AudioEngine::instance();
    if (sound_On_Off == 1) {
        audio.playBackgroundMusic("HiddenMainScreen.mp3", true);
        audio.setBackgroundMusicVolume(10.0f);
        audio.setEffectsVolume(10.0f);
    } else if (sound_On_Off == 0) {
        audio.setBackgroundMusicVolume(0.0f);
        audio.setEffectsVolume(0.0f);
    }
    return true;
}

void HelloWorld::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
    logTouchPoint(m_touchPoint);
    if (!m_start->boundingBox().containsPoint(m_touchPoint))
        return;
    demoClass::ZemPromotion_HideMoreButton();
    engine::AudioEngine::instance().playEffect("Btn Press.mp3", false);
    engine::Director::instance().replaceScene(selectbunch::scene());
}

void HelloWorld::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
}

void HelloWorld::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
    logTouchPoint(m_touchPoint);
}

void HelloWorld::onBackKey() {
    engine::log("Open Web View......");
    if (auto getInstance =
            engine::Jni::findStaticMethod(host::kMainActivity, "getInstance", host::kMainActivitySignature))
        getInstance->call();
    engine::log("Back Key Click");
}

void HelloWorld::More_delay(float /*dt*/) {
    demoClass::ZemPromotion_ShowMoreButton();
}

void HelloWorld::TouchEnable(float /*dt*/) {
    setTouchEnabled(true);
}
