/*
 * Shows the result of a won level and leads on to the next level, a replay, the page selection or
 * the main menu. init() reads the shared game state: score and hints are turned into text once,
 * while time_check is read again on every tick by star_check(), so a rating set later still shows.
 * pausecheck holds the number of the level played. Next and replay clear it before they change
 * scene, so a second tap on either does nothing.
 */
#include "overlays/Levelcomplete.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Create.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/GameState.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Navigation.h"

#include <string>

namespace {

// Where the next button waits, out of reach, after the last level of a page (raw window point).
constexpr engine::Vec2 kNextParked{2000000000.0f, 20000000.0f};

constexpr const char* kBackground = "levelcomplete_Bg.jpg";
constexpr const char* kLevelList = "chooselevel.png";
constexpr const char* kHome = "levelcomphome.png";
constexpr const char* kReplay = "levelcompreplay.png";
constexpr const char* kNext = "levelcompnext.png";
constexpr const char* kStar = "levelcompstar.png";

} // namespace

std::vector<std::string> Levelcomplete::pictures() {
    return {kBackground, kLevelList, kHome, kReplay, kNext, kStar};
}

std::unique_ptr<Levelcomplete> Levelcomplete::create() {
    return engine::create<Levelcomplete>();
}

bool Levelcomplete::init() {
    if (!engine::Layer::init())
        return false;
    GoogleAnalytics::sendScreen("Mirevale_Levelcomplete");
    setKeypadEnabled(true);
    setTouchEnabled(true);

    readWindowSize();

    m_background =
        addButton(kBackground, windowCentre(), [this](engine::MenuItem* item) { mainbg1_action(item); });
    m_levelList =
        addButton(kLevelList, design(200, 157), [this](engine::MenuItem* item) { level_action(item); });
    m_home = addButton(kHome, design(410, 157), [this](engine::MenuItem* item) { home_action(item); });
    m_replay = addButton(kReplay, design(635, 157), [this](engine::MenuItem* item) { replay_action(item); });
    // The button is made in either case, so m_next is filled even when there is no next level to
    // offer on this page.
    const engine::Vec2 nextAt = nextcheck == 10 ? kNextParked : design(850, 157);
    m_next = addButton(kNext, nextAt, [this](engine::MenuItem* item) { next_action(item); });

    // Design x of the stars from left to right; they stay hidden until a rating shows them.
    const float starX[] = {320, 510, 700};
    for (int i = 0; i < 3; ++i) {
        m_stars[i] = addPicture(kStar, design(starX[i], 480));
        m_stars[i]->setVisible(false);
    }

    m_scoreCaption = addChild(makeText("SCORE :", 200, 340), 5);
    // The "00" is replaced at once by the plain number, without padding: a score of 7 reads "7".
    auto scoreValue = makeText("00", 300, 340);
    scoreValue->setString(std::to_string(score_temp));
    m_scoreValue = addChild(std::move(scoreValue), 5);
    m_hintsCaption = addChild(makeText("HINTS :", 600, 340), 5);
    auto hintsValue = makeText("00", 700, 340);
    hintsValue->setString(std::to_string(hint));
    m_hintsValue = addChild(std::move(hintsValue), 5);

    // Rates once now so the stars are right from the start, then leaves later changes to the
    // scheduled check.
    applyRating();
    schedule("star_check", [this](float dt) { star_check(dt); });
    return true;
}

// Places the text in design units and scales it with the overlay. The label is returned before
// being added, so init() can still change its text and then hand it over to the layer.
std::unique_ptr<engine::Label> Levelcomplete::makeText(const char* text, float x, float y) const {
    auto label = engine::Label::create(text, "Static Bold.ttf", 40);
    label->setPosition(design(x, y));
    label->setColor({255, 255, 0});
    label->setScale(m_sx, m_sy);
    return label;
}

// A lower code earns more stars: 1 gives three, 2 gives two, 3 gives one. They fill from the left,
// so code 2 shows indices 0 and 1 and hides index 2.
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
    engine::Director::instance().replaceScene(mainMenuScene());
}

void Levelcomplete::next_action(engine::MenuItem* /*item*/) {
    // The limit is 29 because the next level may be at most 30.
    if (pausecheck < 1 || pausecheck > 29)
        return;
    // Copied before the clearing, as the new scene is chosen from it: 7 opens level 8. score_temp
    // is left alone, where replayLevel() would set it back.
    const int level = pausecheck;
    pausecheck = 0;
    engine::AudioEngine::instance().playEffect("click sound.mp3");
    engine::Director::instance().replaceScene(sceneForLevel(level + 1));
}

void Levelcomplete::replay_action(engine::MenuItem* /*item*/) {
    replayLevel();
}

void Levelcomplete::level_action(engine::MenuItem* /*item*/) {
    engine::AudioEngine::instance().playEffect("Btn Press.mp3");
    engine::Director::instance().replaceScene(pageSelectionScene());
}

// Leaves without a sound, where home_action() plays one.
void Levelcomplete::onBackKey() {
    engine::Director::instance().replaceScene(mainMenuScene());
}
