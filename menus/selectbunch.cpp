/*
 * Shows three page pictures one at a time and turns a touch into a page turn, a level page or the
 * main menu. init() places the pictures and hands both arrows to PageArrows, which keeps the page
 * count and calls showPagePicture() when the page changes. Pictures not on offer are parked far
 * outside the window instead of being hidden. The touch handler depends on that, since it tests
 * boxes alone and looks at neither page number nor visibility.
 */
#include "menus/selectbunch.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "menus/Bunchscreen.h"
#include "menus/HelloWorld.h"
#include "shell/GoogleAnalytics.h"
#include "shell/PlayClick.h"
#include "shell/SceneFactory.h"
#include "shell/demoClass.h"

namespace {

// Raw window points far outside the window: pictures that are not offered stand there.
constexpr engine::Vec2 kPagePictureParked{200000000.0f, 2000000000.0f};
constexpr engine::Vec2 kArrowParked{200000000.0f, 20000000.0f};
// Used for the previous arrow only until the first page turn; from then on PageArrows parks it at
// kArrowParked.
constexpr engine::Vec2 kPreviousParkedAtStart{200000000.0f, 20000000000.0f};

constexpr const char* kBackground = "Bunchbg1.jpg";
constexpr const char* kBackgroundToo = "Bunchbg2.jpg";
constexpr const char* kNext = "next.png";
constexpr const char* kHome = "pausehome.png";
constexpr const char* kPrevious = "previous.png";
// Index 0 is page 1, and the order must match the table of level pages in onTouchesBegan().
constexpr const char* kPages[] = {"bunch1.png", "bunch2.png", "bunch3.png"};

} // namespace

std::unique_ptr<engine::Scene> selectbunch::scene() {
    return makeScreenScene<selectbunch>();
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
    setTouchEnabled(true);

    readWindowSize();

    // Its own pictures decoded side by side while the set-up takes them in turn.
    engine::Director::instance().getTextureCache().decodeAhead(
        {kBackground, kBackgroundToo, kNext, kHome, kPrevious, kPages[0], kPages[1], kPages[2]});

    m_background = addPicture(kBackground, windowCentre());
    // Swaps the two background pictures for as long as the screen runs.
    m_background->runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation{{kBackground, kBackgroundToo}, 1.0f})));
    m_next = addPicture(kNext, design(961, 351));
    m_home = addPicture(kHome, design(75, 70));
    m_previous = addPicture(kPrevious, kPreviousParkedAtStart);
    // The first picture on screen and the other two parked agree with the page 1 that PageArrows
    // starts from; no callback is made for the opening page.
    m_pagePictures[0] = addPicture(kPages[0], design(527, 365));
    m_pagePictures[1] = addPicture(kPages[1], kPagePictureParked);
    m_pagePictures[2] = addPicture(kPages[2], kPagePictureParked);
    // Built only now because it needs the finished arrow sprites. The next arrow's place repeats
    // the one given above, since PageArrows returns the arrow there after page 3. The callback
    // captures this layer and is held by its own member.
    m_arrows = PageArrows(m_next, m_previous, design(961, 351), design(64, 351), kArrowParked,
                          [this](int page) { showPagePicture(page); });
    return true;
}

// Pages count from 1 and the array from 0: page 2 puts index 1 in view and parks 0 and 2.
void selectbunch::showPagePicture(int page) {
    for (int i = 0; i < 3; ++i)
        m_pagePictures[i]->setPosition(i + 1 == page ? design(527, 365) : kPagePictureParked);
}

void selectbunch::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    storeAndLogTouchPoint(touches);
    const engine::Vec2 point = m_touchPoint;
    auto& director = engine::Director::instance();

    if (m_next->boundingBox().containsPoint(point)) {
        demoClass::ZemPromotion_HideMoreButton();
        m_arrows.forward();
    }
    if (m_previous->boundingBox().containsPoint(point)) {
        demoClass::ZemPromotion_HideMoreButton();
        m_arrows.back();
    }
    // Home plays its own click, whereas the arrow branches leave theirs to PageArrows, which is
    // silent when the page cannot change.
    if (m_home->boundingBox().containsPoint(point)) {
        play_click(engine::AudioEngine::instance());
        director.replaceScene(HelloWorld::scene());
    }
    // The three page pictures, each to its level-select page.
    const std::array<std::unique_ptr<engine::Scene> (*)(), 3> pages{
        &Bunchscreen1::scene, &Bunchscreen2::scene, &Bunchscreen3::scene};
    // A parked picture is out of reach of a touch, so the one in view decides the level page:
    // index 1 opens Bunchscreen2. The table holds functions, so a scene is built only on a hit.
    for (int i = 0; i < 3; ++i) {
        if (m_pagePictures[i]->boundingBox().containsPoint(point)) {
            demoClass::ZemPromotion_HideMoreButton();
            play_click(engine::AudioEngine::instance());
            director.replaceScene(pages[i]());
        }
    }
}

void selectbunch::onBackKey() {
    engine::Director::instance().replaceScene(HelloWorld::scene());
}
