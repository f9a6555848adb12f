#pragma once
#include "engine/base/Effects.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "levels/LevelLayer.h"
#include "levels/SceneForLevel.h"
#include "shell/GameState.h"
#include "shell/HostClasses.h"
#include "tests/support/game/GameFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The game with a player: taps on the screens, and a level player who taps each object where the tap
// really reaches it. Shared by the menu and overlay tests.
class ScreenFixture : public GameFixture {
public:
    // How a level ends up under an overlay.
    enum class Overlay { Pause, Complete, TimeOut };
    static const char* overlayClass(Overlay o) {
        return o == Overlay::Pause ? "Pausescreen" : o == Overlay::Complete ? "Levelcomplete" : "Gameover";
    }

protected:
    static constexpr std::array<int, 20> kHitOrder = {1, 11, 2, 12, 3, 13, 4, 14, 5,  15,
                                                      6, 16, 7, 17, 8, 18, 9, 19, 10, 20};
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
    int effectsPlayed(const std::string& file) const {
        return countStartingWith("audio effect \"" + file + "\" ");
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
        m_levelFrames = 1;
        LevelLayer* layer = level();
        EXPECT_NE(layer, nullptr) << "level " << n << " is not running";
        return layer;
    }
    LevelLayer* level() const { return screenAs<LevelLayer>(); }
    // Steps n frames, counted on the level clock.
    void step(int n) {
        frames(n);
        m_levelFrames += n;
    }
    // Steps until `frame` frames of level time have passed (never back).
    void stepTo(int frame) {
        ASSERT_GE(frame, m_levelFrames) << "time runs forward only";
        step(frame - m_levelFrames);
    }
    // Level time restarts for a level that took over by a button.
    void levelTookOver() { m_levelFrames = 1; }

    void pressPause() { tap(230, 90); }
    // Pauses, then presses the new overlay's resume and lets the level take the hand back.
    void pauseAndResume() {
        pressPause();
        tap(120, 157);
        step(1);
    }

    bool onButton(engine::Vec2 p) const {
        for (engine::Node* child : level()->getChildren()) {
            if (std::string(child->typeName()) != "Menu" || !child->isVisible())
                continue;
            for (engine::Node* item : child->getChildren())
                if (item->boundingBox().containsPoint(p - child->getPosition()))
                    return true;
        }
        return false;
    }
    // A point of object k's box that no box earlier in the hit order and no button holds.
    std::optional<engine::Vec2> clearPointOf(int k) const {
        const engine::Rect box = level()->sceneObject(k)->boundingBox();
        auto clear = [&](engine::Vec2 p) {
            if (!box.containsPoint(p) || onButton(p))
                return false;
            for (int earlier : kHitOrder) {
                if (earlier == k)
                    return true;
                if (level()->sceneObject(earlier)->boundingBox().containsPoint(p))
                    return false;
            }
            return true;
        };
        const engine::Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
        if (clear(centre))
            return centre;
        for (float y = std::ceil(box.minY()); y <= box.maxY(); y += 1)
            for (float x = std::ceil(box.minX()); x <= box.maxX(); x += 1)
                if (clear({x, y}))
                    return engine::Vec2{x, y};
        return std::nullopt;
    }
    // A point at height y that no object and no button holds.
    engine::Vec2 freePoint(float y) const {
        for (float x = 0; x <= 1024; x += 0.5f) {
            const engine::Vec2 p{x, y};
            bool taken = onButton(p);
            for (int k = 1; k <= 20 && !taken; ++k)
                taken = level()->sceneObject(k)->boundingBox().containsPoint(p);
            if (!taken)
                return p;
        }
        ADD_FAILURE() << "no free point at y " << y;
        return {0, y};
    }
    void find(int k) {
        std::optional<engine::Vec2> p = clearPointOf(k);
        ASSERT_TRUE(p) << "object " << k << " is covered by objects earlier in the hit order";
        tap(p->x, p->y);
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
            stepTo(lastFind - 169);
        for (int k = 1; k <= 10; ++k)
            find(k);
        step(169);
        for (int k = 11; k <= 20; ++k)
            find(k);
        step(150);
    }
    // Lets the clock run out: the game-over overlay comes with the tick below zero (181 s).
    void runOutOfTime() { stepTo(181 * 60 + 1); }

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

    std::string clockText() const {
        auto* clock = dynamic_cast<engine::Label*>(level()->getChildByTag(0));
        return clock ? clock->getString() : std::string("<no clock>");
    }
    std::string scoreText() const { return level()->scoreLabel()->getString(); }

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

private:
    int m_levelFrames = 0;
};
