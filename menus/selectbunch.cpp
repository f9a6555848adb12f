#include "menus/selectbunch.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "menus/Bunchscreen.h"
#include "menus/HelloWorld.h"
#include "menus/ScreenTouch.h"
#include "shell/GoogleAnalytics.h"
#include "shell/SceneFactory.h"
#include "shell/demoClass.h"

namespace {

// Raw window points far outside the window: pictures that are not offered stand there.
constexpr engine::Vec2 kPagePictureParked{200000000.0f, 2000000000.0f};
constexpr engine::Vec2 kArrowParked{200000000.0f, 20000000.0f};
constexpr engine::Vec2 kPreviousParkedAtStart{200000000.0f, 20000000000.0f};

void click() {
    engine::AudioEngine::instance().playEffect("Btn Press.mp3");
}

} // namespace

std::unique_ptr<engine::Scene> selectbunch::scene() {
    auto scene = makeAnchoredScene();
    if (auto layer = create())
        scene->addChild(std::move(layer));
    return scene;
}

std::unique_ptr<selectbunch> selectbunch::create() {
    return engine::create<selectbunch>();
}

bool selectbunch::init() {
    if (!engine::Layer::init())
        return false;
    GoogleAnalytics::sendScreen("Mirevale_selectbunch");
    demoClass::ZemPromotion_ShowMoreButton();
    demoClass::ZemPromotion_ShowHomeScreenPopup(false);

    setKeypadEnabled(true);
    m_page = 1;
    setTouchEnabled(true);

    m_winSize = engine::Director::instance().getWinSize();
    m_sx = m_winSize.width * (1.0f / 1024);
    m_sy = m_winSize.height / 768;
    engine::log("width : %f", m_winSize.width);
    engine::log("height : %f", m_winSize.height);

    m_background = addPicture("Bunchbg1.jpg", {m_winSize.width * 0.5f, m_winSize.height * 0.5f});
    m_background->runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation{{"Bunchbg1.jpg", "Bunchbg2.jpg"}, 1.0f})));
    m_next = addPicture("next.png", design(961, 351));
    m_home = addPicture("pausehome.png", design(75, 70));
    m_previous = addPicture("previous.png", kPreviousParkedAtStart);
    m_pagePictures[0] = addPicture("bunch1.png", design(527, 365));
    m_pagePictures[1] = addPicture("bunch2.png", kPagePictureParked);
    m_pagePictures[2] = addPicture("bunch3.png", kPagePictureParked);
    return true;
}

engine::Sprite* selectbunch::addPicture(const char* file, engine::Vec2 position) {
    auto sprite = engine::Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(m_sx, m_sy);
    return addChild(std::move(sprite));
}

void selectbunch::showPagePicture(int page) {
    for (int i = 0; i < 3; ++i)
        m_pagePictures[i]->setPosition(i + 1 == page ? design(527, 365) : kPagePictureParked);
}

void selectbunch::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
    logTouchPoint(m_touchPoint);
    const engine::Vec2 point = m_touchPoint;
    auto& director = engine::Director::instance();

    if (m_next->boundingBox().containsPoint(point)) {
        demoClass::ZemPromotion_HideMoreButton();
        ++m_page;
        if (m_page == 2) {
            click();
            m_previous->setPosition(design(64, 351));
            showPagePicture(2);
        } else if (m_page == 3) {
            click();
            m_next->setPosition(kArrowParked);
            showPagePicture(3);
        } else if (m_page > 3) {
            m_page = 3;
        }
    }
    if (m_previous->boundingBox().containsPoint(point)) {
        demoClass::ZemPromotion_HideMoreButton();
        --m_page;
        if (m_page == 2) {
            click();
            m_next->setPosition(design(961, 351));
            showPagePicture(2);
        } else if (m_page == 1) {
            click();
            m_previous->setPosition(kArrowParked);
            showPagePicture(1);
        } else if (m_page < 1) {
            m_page = 1;
        }
    }
    if (m_home->boundingBox().containsPoint(point)) {
        click();
        director.replaceScene(HelloWorld::scene());
    }
    if (m_pagePictures[0]->boundingBox().containsPoint(point)) {
        demoClass::ZemPromotion_HideMoreButton();
        click();
        director.replaceScene(Bunchscreen1::scene());
    }
    if (m_pagePictures[1]->boundingBox().containsPoint(point)) {
        demoClass::ZemPromotion_HideMoreButton();
        click();
        director.replaceScene(Bunchscreen2::scene());
    }
    if (m_pagePictures[2]->boundingBox().containsPoint(point)) {
        demoClass::ZemPromotion_HideMoreButton();
        click();
        director.replaceScene(Bunchscreen3::scene());
    }
}

void selectbunch::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
}

void selectbunch::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    m_touchPoint = firstTouchLocation(touches, m_touchPoint);
    logTouchPoint(m_touchPoint);
}

void selectbunch::onBackKey() {
    engine::Director::instance().replaceScene(HelloWorld::scene());
}
