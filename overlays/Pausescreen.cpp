/*
 * Builds the pause overlay and offers three ways on: resume, replay or the page selection. Every
 * way out sets the director running again, since the scene that follows would otherwise stand
 * still. Resume keeps the level's scene and only takes the overlay out of view, while the others
 * replace the scene.
 */
#include "overlays/Pausescreen.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "shell/GameState.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Navigation.h"
#include "shell/PlayClick.h"

namespace {
constexpr const char* kBackground = "pausedbg.jpg";
// Named for home, but its picture and home_action() belong to the page selection; the back key is
// what leads to the main menu.
constexpr const char* kHome = "chooselevel.png";
constexpr const char* kReplay = "pauseplaygain.png";
constexpr const char* kResume = "pauseresume.png";
} // namespace

std::vector<std::string> Pausescreen::pictures() {
    return {kBackground, kHome, kReplay, kResume};
}

std::unique_ptr<Pausescreen> Pausescreen::create() {
    return engine::create<Pausescreen>();
}

bool Pausescreen::init() {
    if (!engine::Layer::init())
        return false;
    setKeypadEnabled(true);
    GoogleAnalytics::sendScreen("Mirevale_Pausescreen");
    setTouchEnabled(true);

    readWindowSize();

    m_background =
        addButton(kBackground, windowCentre(), [this](engine::MenuItem* item) { mainbg1_action(item); });
    m_home = addButton(kHome, design(510, 157), [this](engine::MenuItem* item) { home_action(item); });
    m_replay = addButton(kReplay, design(300, 157), [this](engine::MenuItem* item) { replay_action(item); });
    m_resume = addButton(kResume, design(120, 157), [this](engine::MenuItem* item) { resume_action(item); });

    applySoundSetting(5.0f);
    return true;
}

void Pausescreen::mainbg1_action(engine::MenuItem* /*item*/) {}

void Pausescreen::home_action(engine::MenuItem* /*item*/) {
    play_click(engine::AudioEngine::instance());
    engine::Director::instance().resume();
    engine::Director::instance().replaceScene(pageSelectionScene());
}

void Pausescreen::replay_action(engine::MenuItem* /*item*/) {
    replayLevel();
}

void Pausescreen::resume_action(engine::MenuItem* /*item*/) {
    // With no valid level number the tap is ignored and the overlay stays up.
    if (pausecheck < 1 || pausecheck > 30)
        return;
    // Hands the paused level's number back through levelcheck: 7 in pausecheck becomes 7 here, and
    // pausecheck itself is not cleared.
    levelcheck = pausecheck;
    play_click(engine::AudioEngine::instance());
    engine::Director::instance().resume();
    // The overlay is hidden and its layer stops taking touches, but it is not removed from its
    // parent here.
    setTouchEnabled(false);
    setVisible(false);
}

void Pausescreen::onBackKey() {
    engine::Director::instance().resume();
    engine::Director::instance().replaceScene(mainMenuScene());
}
