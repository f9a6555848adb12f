/*
 * Shows the splash picture and moves on to the main menu when a touch ends on the play picture.
 * Each touch handler first stores the point in this layer's space, and the end handler then tests
 * it against the play picture's box.
 */
#include "shell/SplashActivity.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/Navigation.h"
#include "shell/SceneFactory.h"
#include "shell/demoClass.h"

std::unique_ptr<engine::Scene> SplashActivity::scene() {
    return makeScreenScene<SplashActivity>();
}

std::unique_ptr<SplashActivity> SplashActivity::create() {
    return engine::create<SplashActivity>();
}

bool SplashActivity::init() {
    if (!engine::Layer::init())
        return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // Must come before the pictures: windowCentre(), design() and addPicture() use the size and
    // scales read here.
    measureWindow();
    demoClass::ZemPromotion_HideMoreButton();

    m_background = addPicture("splash_pendrix_landscape.png", windowCentre());
    m_play = addPicture("play_portrait.png", design(538, 203));
    return true;
}

void SplashActivity::storeTouch(const std::vector<engine::Touch*>& touches) {
    // Converts only a point stored just now. On an empty set the kept point is already in layer
    // space, and a second conversion would shift it again.
    if (storeTouchPoint(touches))
        m_touchPoint = convertToNodeSpace(m_touchPoint);
}

void SplashActivity::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void SplashActivity::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void SplashActivity::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
    // The box is in the space of the sprite's parent, this layer, hence the conversion beforehand.
    if (m_play->boundingBox().containsPoint(m_touchPoint)) {
        // The last log line reads m_touchPoint after this, so the layer has to outlive the call.
        engine::Director::instance().replaceScene(mainMenuScene());
        engine::log("method called");
    }
    engine::log("ccp(POSX*%2.0f,POSY*%2.0f)", m_touchPoint.x, m_touchPoint.y);
}

void SplashActivity::onBackKey() {
    engine::Layer::onBackKey();
    askHostForWebView();
}
