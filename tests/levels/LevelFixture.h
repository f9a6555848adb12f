#pragma once
#include "engine/base/Effects.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "levels/LevelLayer.h"
#include "shell/GameState.h"
#include "shell/Navigation.h"
#include "tests/support/game/LevelPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// A level scene running in a fresh engine and game state, with a player who taps objects where the
// tap really reaches them and a clock counted in frames since the level took over.
class LevelFixture : public LevelPlayer {
protected:
    // Runs level n: as the first scene (time 0 is now), or in place of the running one (its timers
    // first tick in the frame of the switch).
    LevelLayer* start(int n) {
        std::unique_ptr<engine::Scene> scene = sceneForLevel(n);
        if (!scene) {
            ADD_FAILURE() << "no scene for level " << n;
            return nullptr;
        }
        engine::Director& director = engine::Director::instance();
        if (director.getRunningScene()) {
            director.replaceScene(std::move(scene));
            frames(1);
            restartLevelClock(1);
        } else {
            director.runWithScene(std::move(scene));
            restartLevelClock(0);
        }
        m_level =
            dynamic_cast<LevelLayer*>(engine::Director::instance().getRunningScene()->getChildren().front());
        return m_level;
    }

    LevelLayer* level() const override { return m_level; }

    // Steps to `seconds` after the start (never back).
    void advanceTo(double seconds) { advanceToFrame(static_cast<int>(std::lround(seconds * 60.0))); }
    void ticks(int n) { step(60 * n); }

    void tapAt(engine::Vec2 p) { tap(p.x, p.y); }

    // Objects 1 to 10 now, their refill, then objects 11 to `last`.
    void findUpTo(int last) {
        for (int k = 1; k <= 10 && k <= last; ++k) {
            find(k);
        }
        step(169);
        for (int k = 11; k <= last; ++k) {
            find(k);
        }
    }

    void pressHint() { tap(180, 30); }
    // What the pause overlay's resume button does: hides the overlay, hands the level its number and
    // resumes the director; the level's poll completes the handshake on the next frame.
    void resumeLikeTheOverlay() {
        for (engine::Node* overlay : childrenOf("Pausescreen")) {
            overlay->setVisible(false);
        }
        levelcheck = level()->levelNumber();
        engine::Director::instance().resume();
    }
    // A tap above the strip's line that hits nothing: costs 10 exactly when it reaches the level.
    bool tapReachesTheLevel() {
        const int before = score_temp;
        tapAt(freePoint(700));
        return score_temp == before - 10;
    }

    std::string hintText() const { return level()->hintLabel()->getString(); }

    // The layer's children of one game class ("Gameover") or of one engine type ("ParticleSystem").
    std::vector<engine::Node*> childrenOf(const std::string& name) const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : level()->getChildren()) {
            if (name == child->className() || name == child->typeName()) {
                found.push_back(child);
            }
        }
        return found;
    }
    // Labels the level added during play (the score label aside) that read `text`.
    std::vector<engine::Label*> labelsReading(const std::string& text) const {
        std::vector<engine::Label*> found;
        for (engine::Node* child : childrenOf("Label")) {
            auto* label = static_cast<engine::Label*>(child);
            if (label->getString() == text && label != level()->scoreLabel()) {
                found.push_back(label);
            }
        }
        return found;
    }

private:
    LevelLayer* m_level = nullptr;
};
