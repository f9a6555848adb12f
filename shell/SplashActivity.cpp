#include "shell/SplashActivity.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Touch.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "menus/HelloWorld.h"
#include "shell/HostClasses.h"
#include "shell/SceneFactory.h"
#include "shell/demoClass.h"

std::unique_ptr<engine::Scene> SplashActivity::scene() {
    auto scene = makeAnchoredScene();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<SplashActivity> SplashActivity::create() {
    return engine::create<SplashActivity>();
}

bool SplashActivity::init() {
    if (!engine::Layer::init())
        return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    m_winSize = engine::Director::instance().getWinSize();
    demoClass::ZemPromotion_HideMoreButton();
    m_sx = m_winSize.width * (1.0f / 1024);
    m_sy = m_winSize.height / 768;

    auto background = engine::Sprite::create("splash_pendrix_landscape.png");
    background->setPosition(m_winSize.width * 0.5f, m_winSize.height * 0.5f);
    background->setScale(m_sx, m_sy);
    m_background = addChild(std::move(background));

    auto play = engine::Sprite::create("play_portrait.png");
    play->setPosition(m_winSize.width / 1024 * 538, m_winSize.height / 768 * 203);
    play->setScale(m_sx, m_sy);
    m_play = addChild(std::move(play));
    return true;
}

void SplashActivity::storeTouch(const std::vector<engine::Touch*>& touches) {
    if (touches.empty())
        return;
    engine::Vec2 gl = engine::Director::instance().convertToGL(touches.front()->getLocationInView());
    m_touchPoint = convertToNodeSpace(gl);
}

void SplashActivity::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void SplashActivity::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
}

void SplashActivity::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    storeTouch(touches);
    if (m_play->boundingBox().containsPoint(m_touchPoint)) {
        engine::Director::instance().replaceScene(HelloWorld::scene());
        engine::log("method called");
    }
    engine::log("ccp(POSX*%2.0f,POSY*%2.0f)", m_touchPoint.x, m_touchPoint.y);
}

void SplashActivity::onBackKey() {
    engine::Layer::onBackKey();
    engine::log("Open Web View......");
    if (auto getInstance =
            engine::Jni::findStaticMethod(host::kMainActivity, "getInstance", host::kMainActivitySignature))
        getInstance->call();
    engine::log("Back Key Click");
}
