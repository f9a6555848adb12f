/*
 * Drives the pause overlay on a running level 1 and watches how it shares the screen with the
 * level. Pausing adds an overlay and stops the director; resuming starts the director again and
 * hides the overlay but leaves it in the scene, so repeated pauses pile up. The tests count those
 * leftovers, and show that the back key reaches them too and that a pause applies the sound
 * setting.
 */
#include "overlays/Pausescreen.h"

#include "engine/audio/AudioEngine.h"
#include "tests/menus/ScreenFixture.h"

#include <string>
#include <vector>

namespace {

constexpr engine::Vec2 kResume{120, 157};

class PausescreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        startLevel(1);
    }
    // Resumed overlays stay in the scene, so the list holds them next to the shown one and
    // visibility tells them apart.
    int hiddenOverlays() const {
        int hidden = 0;
        for (engine::Node* o : overlays("Pausescreen"))
            hidden += o->isVisible() ? 0 : 1;
        return hidden;
    }
};

TEST_F(PausescreenTest, PauseStopsTheLevelAndResumeHandsItBack) {
    score_temp = 0;
    pressPause();
    engine::Node* pause = overlay("Pausescreen");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getZOrder(), 50);
    EXPECT_TRUE(pause->isVisible());
    EXPECT_TRUE(engine::Director::instance().isPaused());
    EXPECT_TRUE(hasLine(screenViewLine("Mirevale_Pausescreen")));
    // At 60 steps to the second a running clock would have lost two seconds and read 02 : 58.
    step(120);
    EXPECT_EQ(clockText(), "03 : 00") << "the clock stands still while paused";

    // Drops what was recorded so far, so the one click counted below belongs to the resume tap.
    clearEffects();
    tap(kResume.x, kResume.y);
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_FALSE(pause->isVisible());
    step(1);
    EXPECT_EQ(overlays("Pausescreen").size(), 1u) << "the overlay stays, hidden";

    // The level takes taps again: a miss costs 10 points, and the clock runs.
    miss();
    EXPECT_EQ(scoreText(), "-10");
    step(60);
    EXPECT_EQ(clockText(), "02 : 59");
}

TEST_F(PausescreenTest, ThreePausesLeaveThreeOverlaysEachResumeHidingItsOwn) {
    pauseAndResume();
    pauseAndResume();
    pressPause();
    ASSERT_EQ(overlays("Pausescreen").size(), 3u);
    EXPECT_EQ(hiddenOverlays(), 2);
    EXPECT_TRUE(overlays("Pausescreen").back()->isVisible()) << "the newest is the one shown";

    tap(kResume.x, kResume.y);
    step(1);
    EXPECT_EQ(overlays("Pausescreen").size(), 3u);
    EXPECT_EQ(hiddenOverlays(), 3);
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

TEST_F(PausescreenTest, BackKeyReachesTheLevelAndEveryPauseOverlayHiddenOrNot) {
    struct Case {
        const char* name;
        // Both cases end with two overlays: 2 resumed, or 1 resumed and 1 left open.
        int resumedPauses;
        bool pausedAtTheEnd;
    };
    for (const Case& c : {Case{"two hidden", 2, false}, Case{"one hidden, one shown", 1, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh level for the case, or overlays of the previous one would raise the count of
        // main menus.
        startLevel(1);
        for (int i = 0; i < c.resumedPauses; ++i)
            pauseAndResume();
        if (c.pausedAtTheEnd)
            pressPause();
        ASSERT_EQ(engine::Director::instance().isPaused(), c.pausedAtTheEnd);
        clearEffects();

        backKey();
        // The level builds one main menu, and so does each of the two overlays.
        EXPECT_EQ(countLines(screenViewLine("Mirevale_HelloWorld")), 3);
        EXPECT_EQ(clicks(), 0);
        EXPECT_FALSE(engine::Director::instance().isPaused());
        // The new scene takes over with the next frame; three menus were built, yet one scene line
        // is recorded.
        frames(1);
        EXPECT_EQ(runningClass(), "HelloWorld");
        EXPECT_EQ(sceneLines(), std::vector<std::string>{"scene HelloWorld"});
    }
}

TEST_F(PausescreenTest, SetUpAppliesTheSoundSetting) {
    struct Case {
        int sound;
        bool music;
        float volume;
    };
    for (const Case& c : {Case{1, true, 5.0f}, Case{0, false, 0.0f}}) {
        SCOPED_TRACE("sound " + std::to_string(c.sound));
        startLevel(1);
        // Set with the level already up, and the record is cleared afterwards, so the audio lines
        // come from the pause itself.
        sound_On_Off = c.sound;
        clearEffects();
        pressPause();
        EXPECT_EQ(countLines("audio music \"HiddenMainScreen.mp3\" loop"), c.music ? 1 : 0);
        const std::string v = c.sound == 1 ? "5" : "0";
        const std::vector<std::string> volumes = {"audio music-volume " + v, "audio effect-volume " + v};
        // Two volume lines in all, and the two checks below ask for one of either kind, so neither
        // is set twice.
        EXPECT_EQ(lines(engine::EffectKind::MusicVolume).size() +
                      lines(engine::EffectKind::EffectVolume).size(),
                  2u);
        EXPECT_TRUE(hasLine(volumes[0]));
        EXPECT_TRUE(hasLine(volumes[1]));

        tap(kResume.x, kResume.y);
        step(1);
        EXPECT_EQ(engine::AudioEngine::instance().getBackgroundMusicVolume(), c.volume)
            << "kept after the resume";
        EXPECT_EQ(engine::AudioEngine::instance().getEffectsVolume(), c.volume);
    }
}

} // namespace
