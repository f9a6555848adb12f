/*
 * Plays a level as a user would, through taps at points that really reach their object. Points are
 * worked out from the boxes as they stand at that moment, so they depend on how far the level has
 * been stepped. Level time is counted only by step(); calling frames() directly moves the engine
 * but not this count.
 */
#include "tests/support/game/LevelPlayer.h"

#include "engine/base/Effects.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "levels/LevelLayer.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

void LevelPlayer::step(int n) {
    frames(n);
    m_levelFrames += n;
}

void LevelPlayer::advanceToFrame(int frame) {
    ASSERT_GE(frame, m_levelFrames) << "time runs forward only";
    step(frame - m_levelFrames);
}

std::optional<engine::Vec2> LevelPlayer::clearPointOf(int k) const {
    // Only a point inside the window and off the buttons can be tapped.
    const engine::Rect window{{0, 0}, {1024, 768}};
    auto tappable = [&](engine::Vec2 p) { return window.containsPoint(p) && !onButton(p); };
    const engine::Rect box = level()->sceneObject(k)->boundingBox();
    // The centre is tried first, and the scan from the bottom left runs only when it is covered or
    // not tappable.
    const engine::Vec2 centre{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    if (tappable(centre) && clearOfEarlier(*level(), k, centre))
        return centre;
    return ::clearPointOf(*level(), k, tappable);
}

engine::Vec2 LevelPlayer::freePoint(float y) const {
    for (float x = 0; x <= 1024; x += 0.5f) {
        const engine::Vec2 p{x, y};
        bool taken = onButton(p);
        for (int k = 1; k <= 20 && !taken; ++k)
            taken = level()->sceneObject(k)->boundingBox().containsPoint(p);
        if (!taken)
            return p;
    }
    // The test is marked as failed but goes on, with a point that may be taken.
    ADD_FAILURE() << "no free point at y " << y;
    return {0, y};
}

bool LevelPlayer::onButton(engine::Vec2 p) const {
    for (engine::Node* child : level()->getChildren()) {
        if (std::string(child->typeName()) != "Menu" || !child->isVisible())
            continue;
        // Item boxes are relative to their menu, so the point is moved into the menu's space
        // first.
        for (engine::Node* item : child->getChildren())
            if (item->boundingBox().containsPoint(p - child->getPosition()))
                return true;
    }
    return false;
}

void LevelPlayer::find(int k) {
    std::optional<engine::Vec2> p = clearPointOf(k);
    // The assertion returns from here on failure, so the empty optional is never dereferenced.
    ASSERT_TRUE(p) << "object " << k << " is covered by objects earlier in the hit order";
    tap(p->x, p->y);
}

std::string LevelPlayer::planScriptFinds() {
    std::ostringstream script;
    for (int k = 1; k <= 20; ++k) {
        std::optional<engine::Vec2> p = clearPointOf(k);
        if (!p) {
            ADD_FAILURE() << "object " << k << " is covered all over";
            return {};
        }
        char line[64];
        std::snprintf(line, sizeof line, "tap %.3f %.3f\nwait 3\n", p->x, p->y);
        script << line;
        find(k);
        // 180 frames of 1/60 s match the script's "wait 3", so the next point is planned at the
        // same level time as in a script run.
        step(180);
    }
    return script.str();
}

std::string LevelPlayer::clockText() const {
    auto* clock = dynamic_cast<engine::Label*>(level()->getChildByTag(0));
    // A missing child or one of another type gives the placeholder text instead of a crash.
    return clock ? clock->getString() : std::string("<no clock>");
}

std::string LevelPlayer::scoreText() const {
    return level()->scoreLabel()->getString();
}

int LevelPlayer::effectsPlayed(const std::string& file) const {
    // The closing quote and space are part of the prefix, so a longer file name with the same
    // beginning does not count.
    const std::string prefix = "audio effect \"" + file + "\" ";
    auto all = lines(engine::EffectKind::Effect);
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}
