/*
 * Builds a page of ten level pictures and turns touches on it into sub-page or scene changes.
 * init() creates each picture once, and showSubPage() afterwards only moves them, so an array
 * index stays tied to one level. The touch handler tests the pictures' current bounding boxes,
 * which means that parking a picture is also what keeps it from being tapped. PageArrows holds the
 * current sub-page and gets showSubPage() as its callback.
 */
#include "menus/Bunchscreen.h"

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "menus/HelloWorld.h"
#include "menus/selectbunch.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Navigation.h"
#include "shell/PlayClick.h"
#include "shell/demoClass.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Raw window points far outside the window: pictures that are not offered stand there.
constexpr engine::Vec2 kLevelPictureParked{2000000000.0f, 200000000.0f};
constexpr engine::Vec2 kArrowParked{2000000.0f, 20000000.0f};

// Grid places 1 to 4: top left, top right, bottom left, bottom right.
constexpr std::array<engine::Vec2, 4> kGrid{{{340, 498}, {731, 498}, {340, 202}, {731, 202}}};

constexpr const char* kBackground = "choosescreenBg1.jpg";
constexpr const char* kBackgroundToo = "choosescreenBg2.jpg";
constexpr const char* kNext = "next.png";
constexpr const char* kBack = "bunchtoback.png";
constexpr const char* kPrevious = "previous.png";

std::string levelPicture(int level) {
    return "level_" + std::to_string(level) + ".png";
}

} // namespace

bool Bunchscreen::init() {
    // The base set-up comes first, so a failure leaves before a screen view is sent or an
    // advertisement is asked for.
    if (!engine::Layer::init())
        return false;
    setKeypadEnabled(true);
    GoogleAnalytics::sendScreen(std::string("Mirevale_") + className());
    // Pages 1 and 3 carry the full-screen advertisement; page 2 does not.
    if (m_pageNumber != 2)
        demoClass::ShowFullScreenAd();
    setTouchEnabled(true);

    readWindowSize();

    // Its own pictures decoded side by side while the set-up takes them in turn.
    std::vector<std::string> own = {kBackground, kBackgroundToo, kNext, kBack, kPrevious};
    for (int j = 1; j <= 10; ++j)
        own.push_back(levelPicture(10 * (m_pageNumber - 1) + j));
    engine::Director::instance().getTextureCache().decodeAhead(own);

    m_background = addPicture(kBackground, windowCentre());
    m_background->runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation{{kBackground, kBackgroundToo}, 1.0f})));
    m_next = addPicture(kNext, design(961, 351));
    m_back = addPicture(kBack, design(75, 70));
    // Sub-page 1 has none before it, so this arrow starts parked; its on-screen place, (64, 351),
    // is handed to PageArrows below.
    m_previous = addPicture(kPrevious, kArrowParked);
    for (int j = 1; j <= 10; ++j) {
        // On page 3, j = 4 is level 10 * 2 + 4 = 24, placed bottom right, while j = 5, level 25,
        // starts parked.
        const int level = 10 * (m_pageNumber - 1) + j;
        const engine::Vec2 at = j <= 4 ? design(kGrid[j - 1].x, kGrid[j - 1].y) : kLevelPictureParked;
        m_levelPictures[j - 1] = addPicture(levelPicture(level), at);
    }
    m_arrows = PageArrows(m_next, m_previous, design(961, 351), design(64, 351), kArrowParked,
                          [this](int subPage) { showSubPage(subPage); });
    // The first sub-page was laid out above without showSubPage(), so its decoding has to be asked
    // for here.
    decodeShownLevelsAhead(1);
    return true;
}

// For sub-page 3, first is 9: pictures 9 and 10 take places 0 and 1, pictures 1 to 8 get a
// negative place and are parked, and the lower grid row stays empty.
void Bunchscreen::showSubPage(int subPage) {
    const int first = 4 * (subPage - 1) + 1;
    for (int j = 1; j <= 10; ++j) {
        const int place = j - first;
        const bool shown = place >= 0 && place < 4;
        m_levelPictures[j - 1]->setPosition(shown ? design(kGrid[place].x, kGrid[place].y)
                                                  : kLevelPictureParked);
    }
    decodeShownLevelsAhead(subPage);
}

void Bunchscreen::decodeShownLevelsAhead(int subPage) const {
    std::vector<int> levels;
    // The limit of 10 keeps the last sub-page from naming levels of the next page: on page 1 it
    // gives 9 and 10, not 9 to 12.
    for (int j = 4 * (subPage - 1) + 1; j <= std::min(10, 4 * subPage); ++j)
        levels.push_back(10 * (m_pageNumber - 1) + j);
    decodeLevelsAhead(levels);
}

void Bunchscreen::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    storeAndLogTouchPoint(touches);
    const engine::Vec2 point = m_touchPoint;
    auto& director = engine::Director::instance();

    // No test returns early, so overlapping boxes each act, in this order, and the level loop sees
    // the pictures where a page turn has put them.
    if (m_next->boundingBox().containsPoint(point))
        m_arrows.forward();
    if (m_previous->boundingBox().containsPoint(point))
        m_arrows.back();
    if (m_back->boundingBox().containsPoint(point)) {
        play_click(engine::AudioEngine::instance());
        director.replaceScene(selectbunch::scene());
    }
    for (int j = 1; j <= 10; ++j) {
        if (m_levelPictures[j - 1]->boundingBox().containsPoint(point)) {
            play_click(engine::AudioEngine::instance());
            // A level whose set-up fails gives no scene, and the page stays.
            director.replaceScene(sceneForLevel(10 * (m_pageNumber - 1) + j));
        }
    }
}

// The key and the on-screen back picture lead to different screens: the picture opens selectbunch,
// with a click sound.
void Bunchscreen::onBackKey() {
    engine::Director::instance().replaceScene(HelloWorld::scene());
}
