/*
 * Sets up the main menu and leads from its Start picture to the page selection. init() makes the
 * host calls first, then reads the window size, adds the animated pictures, applies the sound
 * setting and builds the settings panel. A touch outside Start is stored and logged but changes no
 * scene.
 */
#include "menus/HelloWorld.h"

#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "menus/selectbunch.h"
#include "shell/GoogleAnalytics.h"
#include "shell/SceneFactory.h"
#include "shell/demoClass.h"

std::unique_ptr<engine::Scene> HelloWorld::scene() {
    return makeScreenScene<HelloWorld>();
}

std::unique_ptr<HelloWorld> HelloWorld::create() {
    return engine::create<HelloWorld>();
}

bool HelloWorld::init() {
    // Returning here on failure comes before the host calls, so no button, popup or screen view is
    // requested for a layer that did not set up.
    if (!engine::Layer::init())
        return false;
    demoClass::ZemPromotion_ShowMoreButton();
    demoClass::ZemPromotion_ShowHomeScreenPopup(true);
    GoogleAnalytics::sendScreen("Mirevale_HelloWorld");
    setKeypadEnabled(true);
    setTouchEnabled(true);

    readWindowSize();

    m_background = addPicture("Bg1.jpg", windowCentre());
    m_backgroundAnimation = {{"Bg1.jpg", "Bg2.jpg"}, 1.0f};
    m_background->runAction(engine::RepeatForever::create(engine::Animate::create(m_backgroundAnimation)));

    m_start = addPicture("Start.png", design(500, 324));
    m_startAnimation = {{"Start.png", "Start2.png"}, 1.0f};
    m_start->runAction(engine::RepeatForever::create(engine::Animate::create(m_startAnimation)));

    applySoundSetting(10.0f);
    create_SettingPanel();
    return true;
}

void HelloWorld::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    storeAndLogTouchPoint(touches);
    if (!m_start->boundingBox().containsPoint(m_touchPoint))
        return;
    // init() asked the host to show this button, so leaving the menu through Start takes it back
    // before the scene is replaced.
    demoClass::ZemPromotion_HideMoreButton();
    engine::AudioEngine::instance().playEffect("Btn Press.mp3", false);
    engine::Director::instance().replaceScene(selectbunch::scene());
}

void HelloWorld::onBackKey() {
    askHostForWebView();
}

// The elapsed time is left unnamed because the work does not depend on it.
void HelloWorld::More_delay(float /*dt*/) {
    demoClass::ZemPromotion_ShowMoreButton();
}

void HelloWorld::TouchEnable(float /*dt*/) {
    setTouchEnabled(true);
}
