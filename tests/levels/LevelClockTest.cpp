/*
 * Plays levels frame by frame, 60 frames to a second, and checks the countdown, the hint, the
 * pause and the back key. A test starts a level, moves time on with steps, presses or finds
 * something, then reads labels, child nodes and played effects. Level and tests also share global
 * state: pausecheck carries the number of the level that stopped, levelcheck the number of the one
 * to resume, and score_temp and hint the running counts.
 */
#include "engine/particles/ParticleSystem.h"
#include "tests/levels/LevelFixture.h"

#include <string>
#include <vector>

class LevelClock : public LevelFixture {};

TEST_F(LevelClock, ClockTextAsTheSecondsGo) {
    // The text drops by one second every 60 frames: 61 * 60 frames leave 180 - 61 = 119 seconds,
    // "01 : 59". From second 179 it stays at "00 : 01" and does not reach zero.
    struct Case {
        int frame;
        const char* text;
    } cases[] = {
        {0, "03 : 00"},        {59, "03 : 00"},       {60, "02 : 59"},
        {61 * 60, "01 : 59"},  {170 * 60, "00 : 10"}, {171 * 60, "00 : 09"},
        {179 * 60, "00 : 01"}, {180 * 60, "00 : 01"}, {180 * 60 + 59, "00 : 01"},
    };
    // One level runs through the whole table, so the frames must be listed in rising order.
    start(2);
    for (const Case& c : cases) {
        advanceToFrame(c.frame);
        EXPECT_EQ(clockText(), c.text) << "frame " << c.frame;
    }
}

TEST_F(LevelClock, TimeOutOnThe181stTickAndOnlyOnce) {
    start(8);
    // Frame 10859, one short of the 181st tick at 10860.
    advanceToFrame(181 * 60 - 1);
    EXPECT_TRUE(childrenOf("Gameover").empty());
    EXPECT_EQ(pausecheck, 0);
    step(1);
    std::vector<engine::Node*> over = childrenOf("Gameover");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over.front()->getZOrder(), 5);
    EXPECT_EQ(pausecheck, 8);
    EXPECT_EQ(clockText(), "00 : 01");

    // Cleared by hand so that a second time-out would show by writing the level number again.
    pausecheck = 0;
    ticks(10);
    EXPECT_EQ(childrenOf("Gameover").size(), 1u);
    EXPECT_EQ(pausecheck, 0);
    EXPECT_EQ(clockText(), "00 : 01");
}

class LevelHint : public LevelFixture {
protected:
    std::vector<engine::ParticleSystem*> hintEffects() const {
        std::vector<engine::ParticleSystem*> found;
        for (engine::Node* node : childrenOf("ParticleSystem")) {
            // The cast is unchecked and relies on childrenOf having selected nodes by this class
            // name.
            auto* effect = static_cast<engine::ParticleSystem*>(node);
            if (effect->getFileName() == "hideen_obj_hint_partical.plist") {
                found.push_back(effect);
            }
        }
        return found;
    }
};

// The hint marks the first listed object in object order 1, 2, ..., 20.
TEST_F(LevelHint, MarksTheFirstListedObject) {
    // With 1 and 2 found and the refill done, 11 and 12 are listed too, yet 3 comes first in
    // object order. With objects 1 to 10 gone, 11 is the first left.
    struct Case {
        const char* name;
        int foundFirst; // objects 1 to n found before the hint
        bool refilled;  // the refill after those finds has run
        int marked;
    } cases[] = {
        {"nothing found", 0, false, 1},
        {"1 and 2 found and switched", 2, true, 3},
        {"1 found, refill pending", 1, false, 2},
        {"first ten found and switched", 10, true, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test, so score, hints and effect counts must start afresh for each
        // level started.
        resetGameState();
        clearEffects();
        start(9);
        for (int k = 1; k <= c.foundFirst; ++k) {
            find(k);
        }
        // The refill comes 2.8 seconds, or 168 frames, after a find: 170 frames are past it, 10
        // leave it pending.
        step(c.refilled ? 170 : 10);
        pressHint();
        EXPECT_EQ(effectsPlayed("Hint.mp3"), 1);
        EXPECT_EQ(hint, 999);
        EXPECT_EQ(hintText(), "999");
        std::vector<engine::ParticleSystem*> effects = hintEffects();
        ASSERT_EQ(effects.size(), 1u);
        // Objects are numbered from 1 but stored from 0, so object 11 is at index 10.
        const LevelObject& object = levelDataFor(9)->objects[c.marked - 1];
        EXPECT_EQ(effects.front()->getPosition(), (engine::Vec2{object.sceneX, object.sceneY}));
        EXPECT_EQ(effects.front()->getZOrder(), 5);
        EXPECT_FLOAT_EQ(effects.front()->getDuration(), 1.0f);
        EXPECT_FLOAT_EQ(effects.front()->getScaleX(), 1.0f);
        // The hint finds nothing by itself.
        EXPECT_EQ(score_temp, 10 * c.foundFirst);
    }
}

TEST_F(LevelHint, NothingWithoutHintsOrWithoutListedObjects) {
    hint = 1;
    start(9);
    pressHint();
    EXPECT_EQ(hint, 0);
    EXPECT_EQ(hintText(), "0");
    // A press at zero must neither take the count below zero nor add a sound or an effect.
    pressHint();
    EXPECT_EQ(hint, 0);
    EXPECT_EQ(hintText(), "0");
    EXPECT_EQ(effectsPlayed("Hint.mp3"), 1);
    EXPECT_EQ(hintEffects().size(), 1u);

    // After the twentieth find nothing is listed: no sound and no cost.
    hint = 5;
    findUpTo(20);
    // The finds themselves raised the count from 5 to 7, so the press below is measured against 7.
    EXPECT_EQ(hint, 7);
    pressHint();
    EXPECT_EQ(hint, 7);
    EXPECT_EQ(effectsPlayed("Hint.mp3"), 1);
    EXPECT_EQ(hintEffects().size(), 1u);
}

class LevelPause : public LevelFixture {};

TEST_F(LevelPause, PauseStopsTheClockAndTheRefillUntilTheHandshake) {
    start(4);
    find(1);
    advanceTo(1.0);
    EXPECT_EQ(clockText(), "02 : 59");
    clearEffects();
    pressPause();
    EXPECT_EQ(pausecheck, 4);
    EXPECT_EQ(effectsPlayed("Btn Press.mp3"), 1);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    EXPECT_FALSE(level()->isTouchEnabled());
    std::vector<engine::Node*> overlays = childrenOf("Pausescreen");
    ASSERT_EQ(overlays.size(), 1u);
    EXPECT_EQ(overlays.front()->getZOrder(), 50);

    // The found object's scale is noted in mid-animation, to show that its actions freeze as well.
    const float scale = level()->sceneObject(1)->getScaleX();
    // Ten seconds of frames, far more than the refill needs, so its absence comes from the pause.
    step(600);
    EXPECT_EQ(clockText(), "02 : 59");
    EXPECT_EQ(level()->listIcon(1)->getOpacity(), 255);
    EXPECT_EQ(level()->listIcon(11)->getOpacity(), 0);
    EXPECT_FLOAT_EQ(level()->sceneObject(1)->getScaleX(), scale);

    // The resume poll: the next frame turns touches back on and clears the handshake.
    resumeLikeTheOverlay();
    // Resuming the Director is not enough: touches stay off until the level sees its own number on
    // the next frame.
    EXPECT_FALSE(level()->isTouchEnabled());
    step(1);
    EXPECT_EQ(levelcheck, 0);
    EXPECT_TRUE(level()->isTouchEnabled());
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_TRUE(tapReachesTheLevel());

    // 2.8 s of running time after the find: 60 frames ran before the pause, one with the poll.
    step(168 - 60 - 1 - 1);
    EXPECT_EQ(level()->listIcon(11)->getOpacity(), 0);
    step(1);
    EXPECT_EQ(level()->listIcon(1)->getOpacity(), 0);
    EXPECT_EQ(level()->listIcon(11)->getOpacity(), 255);
}

TEST_F(LevelPause, PollWaitsForItsOwnLevelNumber) {
    start(4);
    pressPause();
    // Hidden overlays cannot swallow the tap, so a tap that fails to arrive is stopped by the
    // level.
    for (engine::Node* overlay : childrenOf("Pausescreen")) {
        overlay->setVisible(false);
    }
    levelcheck = 5;
    // Frames run again, so the poll sees the 5 but leaves it in place, as this is level 4.
    engine::Director::instance().resume();
    step(30);
    EXPECT_EQ(levelcheck, 5);
    EXPECT_FALSE(level()->isTouchEnabled());
    EXPECT_FALSE(tapReachesTheLevel());
}

TEST_F(LevelPause, EveryPauseAddsItsOwnOverlay) {
    start(4);
    pressPause();
    resumeLikeTheOverlay();
    // The poll needs this frame to turn touches back on before the second press.
    step(1);
    pressPause();
    EXPECT_EQ(childrenOf("Pausescreen").size(), 2u);
    EXPECT_EQ(effectsPlayed("Btn Press.mp3"), 2);
}

class LevelBackKey : public LevelFixture {};

TEST_F(LevelBackKey, LeadsToTheMainMenuAndChangesNothingElse) {
    start(3);
    // A score other than 0 would reveal a reset on the way out.
    score_temp = 30;
    // Paused through the Director rather than the button, so pausecheck stays 0 and no press is
    // heard.
    engine::Director::instance().pause();
    backKey();
    step(1);
    EXPECT_STREQ(engine::Director::instance().getRunningScene()->className(), "HelloWorld");
    EXPECT_TRUE(engine::Director::instance().isPaused());
    EXPECT_EQ(score_temp, 30);
    EXPECT_EQ(pausecheck, 0);
    EXPECT_EQ(levelcheck, 0);
    EXPECT_EQ(effectsPlayed("Btn Press.mp3"), 0);
}
