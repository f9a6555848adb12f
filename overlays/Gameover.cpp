/*
 * Builds the out-of-time overlay from three image buttons and leads to the main menu or back into
 * the level. init() sets up the base layer and reads the window size before placing anything, and
 * ties each button to its handler through a lambda. Replay goes through the shared replayLevel(),
 * which also plays the click.
 */
#include "overlays/Gameover.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Navigation.h"
#include "shell/PlayClick.h"

namespace {
constexpr const char* kBackground = "levelfailedbg.jpg";
constexpr const char* kHome = "levelcomphome.png";
constexpr const char* kReplay = "levelcompreplay.png";
} // namespace

// A picture added to init() belongs here too, or it will not be decoded ahead.
std::vector<std::string> Gameover::pictures() {
    return {kBackground, kHome, kReplay};
}

std::unique_ptr<Gameover> Gameover::create() {
    return engine::create<Gameover>();
}

bool Gameover::init() {
    if (!engine::Layer::init())
        return false;
    setKeypadEnabled(true);
    GoogleAnalytics::sendScreen("Mirevale_Gameover");
    setTouchEnabled(true);

    readWindowSize();

    m_background =
        addButton(kBackground, windowCentre(), [this](engine::MenuItem* item) { mainbg1_action(item); });
    m_home = addButton(kHome, design(340, 300), [this](engine::MenuItem* item) { home_action(item); });
    m_replay = addButton(kReplay, design(670, 300), [this](engine::MenuItem* item) { replay_action(item); });
    return true;
}

void Gameover::mainbg1_action(engine::MenuItem* /*item*/) {}

void Gameover::home_action(engine::MenuItem* /*item*/) {
    play_click(engine::AudioEngine::instance());
    engine::Director::instance().replaceScene(mainMenuScene());
}

void Gameover::replay_action(engine::MenuItem* /*item*/) {
    replayLevel();
}

// Takes the same way as home_action(), but without the click.
void Gameover::onBackKey() {
    engine::Director::instance().replaceScene(mainMenuScene());
}
