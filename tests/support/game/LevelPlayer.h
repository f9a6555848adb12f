#pragma once
#include "tests/support/game/ClearPoint.h"
#include "tests/support/game/GameFixture.h"

#include "engine/base/Geometry.h"

#include <optional>
#include <string>

class LevelLayer;

// GameFixture plus a player of the running level: taps each object where the tap really reaches it
// (no box earlier in the level's hit order, no button), and counts level time in frames.
class LevelPlayer : public GameFixture {
protected:
    // The level being played.
    virtual LevelLayer* level() const = 0;

    // Steps n frames, counted on the level clock.
    void step(int n);
    // Steps until `frame` frames of level time have passed (never back).
    void advanceToFrame(int frame);
    // Frames of level time so far.
    int frameNow() const { return m_levelFrames; }
    // Level time starts again at `frame` (a new level took over).
    void restartLevelClock(int frame) { m_levelFrames = frame; }

    // A point of object k's box inside the window that no box earlier in the hit order and no button holds.
    std::optional<engine::Vec2> clearPointOf(int k) const;
    // A point on the line y that no object box and no button holds.
    engine::Vec2 freePoint(float y) const;
    // Whether a visible button of the level holds the point.
    bool onButton(engine::Vec2 p) const;
    // Taps object k where it is not covered; fails the test when it is covered all over.
    void find(int k);
    void pressPause() { tap(230, 90); }
    // Script lines that find the running level's twenty objects, one every 3 s: each point is planned
    // (and found here) once the earlier flights have ended, so it holds in a script run too. Empty, with a
    // failure, when an object is covered all over.
    std::string planScriptFinds();

    std::string clockText() const;
    std::string scoreText() const;
    // How many times the one-shot effect `file` was asked for.
    int effectsPlayed(const std::string& file) const;

private:
    int m_levelFrames = 0;
};
