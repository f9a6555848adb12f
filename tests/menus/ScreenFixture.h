#pragma once
#include "engine/base/Effects.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "levels/LevelLayer.h"
#include "shell/GameState.h"
#include "shell/HostClasses.h"
#include "shell/Navigation.h"
#include "tests/support/game/LevelPlayer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

// The game with a player: taps on the screens, and a level player who taps each object where the tap
// really reaches it. Shared by the menu and overlay tests.
class ScreenFixture : public LevelPlayer {
public:
    // How a level ends up under an overlay.
    enum class Overlay { Pause, Complete, TimeOut };
    static const char* overlayClass(Overlay o) {
        return o == Overlay::Pause ? "Pausescreen" : o == Overlay::Complete ? "Levelcomplete" : "Gameover";
    }

protected:
    // Anything at or beyond this distance stands far outside the window.
    static constexpr float kFarAway = 1000000.0f;

    // The class name of the running scene's screen.
    std::string runningClass() const { return running() ? running()->className() : "<none>"; }
    // The running scene's screen layer.
    engine::Node* screen() const {
        if (!running() || running()->getChildrenCount() == 0)
            return nullptr;
        return running()->getChildren().front();
    }
    template <class T> T* screenAs() const { return dynamic_cast<T*>(screen()); }

    // The child sprite of `parent` showing `picture`, or nullptr.
    static engine::Sprite* spriteShowing(const engine::Node* parent, const std::string& picture) {
        for (engine::Node* child : parent->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getPictureName() == picture)
                return sprite;
        }
        return nullptr;
    }
    // The picture of the child sprite standing exactly at `at`, or "" when none does.
    static std::string pictureAt(const engine::Node* parent, engine::Vec2 at) {
        for (engine::Node* child : parent->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getPosition() == at)
                return sprite->getPictureName();
        }
        return "";
    }
    static bool isParked(const engine::Node* node) {
        return std::fabs(node->getPosition().x) >= kFarAway || std::fabs(node->getPosition().y) >= kFarAway;
    }

    int countStartingWith(const std::string& prefix) const {
        auto all = allLines();
        return static_cast<int>(std::count_if(all.begin(), all.end(),
                                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    int clicks() const { return effectsPlayed("Btn Press.mp3"); }
    // Every line of one kind, or everything the player and the host could notice (no log lines).
    std::vector<std::string> noticeableLines() const {
        std::vector<std::string> out;
        for (const std::string& l : allLines())
            if (l.rfind("log ", 0) != 0)
                out.push_back(l);
        return out;
    }
    std::vector<std::string> sceneLines() const { return lines(engine::EffectKind::Scene); }
    static std::string adLine() { return hostLine(host::kActivityClass, "showInterstitialAd", "()V"); }
    static std::string hideMoreLine() { return mainActivityLine("hideMore"); }

    // Pictures of the given sizes put ahead of the placeholder pack, for the tests that need boxes to
    // overlap.
    void usePictures(const std::vector<std::pair<std::string, SDL_Point>>& pictures) {
        const std::string folder = writableDir() + "pictures/";
        std::filesystem::create_directories(folder);
        for (const auto& [name, size] : pictures) {
            SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_NE(surface, nullptr);
            SDL_FillRect(surface, nullptr, 0xff336699);
            ASSERT_EQ(IMG_SavePNG(surface, (folder + name).c_str()), 0) << IMG_GetError();
            SDL_FreeSurface(surface);
        }
        std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
        paths.insert(paths.begin(), folder);
        engine::FileUtils::instance().setSearchPaths(paths);
    }

    // ---- levels ----

    // Runs level n (replacing whatever runs); level time 0 is the frame it took over.
    LevelLayer* startLevel(int n) {
        runScene(sceneForLevel(n));
        restartLevelClock(1);
        LevelLayer* layer = level();
        EXPECT_NE(layer, nullptr) << "level " << n << " is not running";
        return layer;
    }
    LevelLayer* level() const override { return screenAs<LevelLayer>(); }
    // Level time restarts for a level that took over by a button.
    void levelTookOver() { restartLevelClock(1); }

    // Pauses, then presses the new overlay's resume and lets the level take the hand back.
    void pauseAndResume() {
        pressPause();
        tap(120, 157);
        step(1);
    }

    // A tap above the strip that hits nothing: costs 10 points.
    void miss() {
        engine::Vec2 p = freePoint(400);
        tap(p.x, p.y);
    }
    // Objects 1 to 10, their refill, objects 11 to 20 at level frame `lastFind` (as soon as possible when
    // 0); then the 2.5 s wait for the level-complete overlay.
    void completeLevel(int lastFind = 0) {
        if (lastFind > 0)
            advanceToFrame(lastFind - 169);
        for (int k = 1; k <= 10; ++k)
            find(k);
        step(169);
        for (int k = 11; k <= 20; ++k)
            find(k);
        step(150);
    }
    // Lets the clock run out: the game-over overlay comes with the tick below zero (181 s).
    void runOutOfTime() { advanceToFrame(181 * 60 + 1); }

    // Plays the running level into the overlay: two finds and a miss before a pause or a time-out (+10),
    // or all twenty finds (+200).
    void playInto(Overlay o) {
        if (o == Overlay::Complete) {
            completeLevel();
            return;
        }
        find(1);
        find(2);
        miss();
        if (o == Overlay::Pause)
            pressPause();
        else
            runOutOfTime();
    }

    // The level's children of one game class ("Pausescreen").
    std::vector<engine::Node*> overlays(const std::string& name) const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : level()->getChildren())
            if (name == child->className())
                found.push_back(child);
        return found;
    }
    engine::Node* overlay(const std::string& name) const {
        auto found = overlays(name);
        return found.empty() ? nullptr : found.back();
    }
};
