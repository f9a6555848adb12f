#pragma once
#include "engine/base/Effects.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "levels/LevelLayer.h"
#include "levels/SceneForLevel.h"
#include "shell/GameState.h"
#include "tests/support/game/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

// A level scene running in a fresh engine and game state, with a player who taps objects where the
// tap really reaches them and a clock counted in frames since the level took over.
class LevelFixture : public GameFixture {
protected:
    static constexpr std::array<int, 20> kHitOrder = {1, 11, 2, 12, 3, 13, 4, 14, 5,  15,
                                                      6, 16, 7, 17, 8, 18, 9, 19, 10, 20};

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
            m_frame = 1;
        } else {
            director.runWithScene(std::move(scene));
            m_frame = 0;
        }
        m_level =
            dynamic_cast<LevelLayer*>(engine::Director::instance().getRunningScene()->getChildren().front());
        return m_level;
    }

    LevelLayer* level() const { return m_level; }

    void step(int n) {
        frames(n);
        m_frame += n;
    }
    // Steps to `seconds` after the start (never back).
    void advanceTo(double seconds) {
        const int target = static_cast<int>(std::lround(seconds * 60.0));
        ASSERT_GE(target, m_frame) << "time runs forward only";
        step(target - m_frame);
    }
    void advanceToFrame(int frame) {
        ASSERT_GE(frame, m_frame) << "time runs forward only";
        step(frame - m_frame);
    }
    void ticks(int n) { step(60 * n); }
    int frameNow() const { return m_frame; }

    // A point of object k's box that no box earlier in the hit order and no button holds.
    std::optional<engine::Vec2> clearPointOf(int k) const {
        const engine::Rect box = level()->sceneObject(k)->boundingBox();
        auto clear = [&](engine::Vec2 p) {
            if (!box.containsPoint(p) || onButton(p)) {
                return false;
            }
            for (int earlier : kHitOrder) {
                if (earlier == k) {
                    return true;
                }
                if (level()->sceneObject(earlier)->boundingBox().containsPoint(p)) {
                    return false;
                }
            }
            return true;
        };
        const engine::Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
        if (clear(centre)) {
            return centre;
        }
        for (float y = std::ceil(box.minY()); y <= box.maxY(); y += 1) {
            for (float x = std::ceil(box.minX()); x <= box.maxX(); x += 1) {
                if (clear({x, y})) {
                    return engine::Vec2{x, y};
                }
            }
        }
        return std::nullopt;
    }

    // A point on the line y that no object box and no button holds.
    engine::Vec2 freePoint(float y) const {
        for (float x = 0; x <= 1024; x += 0.5f) {
            const engine::Vec2 p{x, y};
            bool taken = onButton(p);
            for (int k = 1; k <= 20 && !taken; ++k) {
                taken = level()->sceneObject(k)->boundingBox().containsPoint(p);
            }
            if (!taken) {
                return p;
            }
        }
        ADD_FAILURE() << "no free point at y " << y;
        return {0, y};
    }

    bool onButton(engine::Vec2 p) const {
        for (engine::Node* child : level()->getChildren()) {
            if (std::string(child->typeName()) != "Menu" || !child->isVisible()) {
                continue;
            }
            for (engine::Node* item : child->getChildren()) {
                if (item->boundingBox().containsPoint(p - child->getPosition())) {
                    return true;
                }
            }
        }
        return false;
    }

    // Taps object k where it is not covered; fails the test when it is covered all over.
    void find(int k) {
        std::optional<engine::Vec2> p = clearPointOf(k);
        ASSERT_TRUE(p) << "object " << k << " is covered by objects earlier in the hit order";
        tap(p->x, p->y);
    }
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

    void pressPause() { tap(230, 90); }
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

    std::string clockText() const {
        auto* clock = dynamic_cast<engine::Label*>(level()->getChildByTag(0));
        return clock ? clock->getString() : std::string("<no clock>");
    }
    std::string scoreText() const { return level()->scoreLabel()->getString(); }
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

    // How many times the one-shot effect `file` was asked for.
    int effectsPlayed(const std::string& file) const {
        const std::string prefix = "audio effect \"" + file + "\" ";
        auto all = lines(engine::EffectKind::Effect);
        return static_cast<int>(std::count_if(all.begin(), all.end(),
                                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }

private:
    LevelLayer* m_level = nullptr;
    int m_frame = 0;
};
