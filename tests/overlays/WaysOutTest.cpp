/*
 * Leaves the overlays by their buttons and by the back key, and checks where the game ends up. The
 * first table gives for a way out the class that runs next, the sound played and the score carried
 * on; a further level is then started to read that score. The second table sets pausecheck to
 * out-of-range values while an overlay is open, and expects the tap to change nothing: no
 * noticeable line, no new scene, the same pause state.
 */
#include "tests/menus/ScreenFixture.h"

#include <optional>
#include <ostream>
#include <string>

namespace {

using Overlay = ScreenFixture::Overlay;

// Makes the back-key rows of the table readable; the empty optional is what sends the test to
// backKey().
constexpr std::optional<engine::Vec2> kBackKey = std::nullopt;

struct WayOut {
    const char* name;
    Overlay overlay;
    std::optional<engine::Vec2> button; // none: the back key
    const char* runs;
    const char* sound; // "" for none
    int runningScore;  // what the next level shows: 40 on entry, 50 after a few taps, 240 after all twenty
};

void PrintTo(const WayOut& c, std::ostream* os) {
    *os << c.name;
}

class WaysOutTest : public ScreenFixture, public ::testing::WithParamInterface<WayOut> {
protected:
    // Whatever runs goes on: a level's clock ticks, a menu's background animates.
    void expectTimeRuns() {
        if (level()) {
            const std::string before = clockText();
            // 60 steps are one second, enough to change the text of a clock that shows whole
            // seconds.
            step(60);
            EXPECT_NE(clockText(), before) << "the level's clock runs";
            return;
        }
        // Ends up as the first child that is a sprite. The cast gives null for the others, so it
        // is still null if there is none.
        engine::Sprite* background = nullptr;
        for (engine::Node* child : screen()->getChildren())
            if ((background = dynamic_cast<engine::Sprite*>(child)))
                break;
        ASSERT_NE(background, nullptr);
        const std::string before = background->getPictureName();
        frames(61);
        EXPECT_NE(background->getPictureName(), before) << "the background animates";
    }
};

TEST_P(WaysOutTest, LeavesTheDirectorRunningAndTheScoreAsStated) {
    const WayOut& w = GetParam();
    score_temp = 40;
    startLevel(1);
    playInto(w.overlay);
    ASSERT_NE(overlay(overlayClass(w.overlay)), nullptr);
    // Sounds of the play up to here are dropped, so the counts below belong to the way out.
    clearEffects();

    if (w.button)
        tap(w.button->x, w.button->y);
    else
        backKey();
    // As a std::string, so that == compares the text and not the pointers. With an empty text both
    // counts must be 0.
    const std::string sound = w.sound;
    EXPECT_EQ(clicks(), sound == "Btn Press.mp3" ? 1 : 0);
    EXPECT_EQ(effectsPlayed("click sound.mp3"), sound == "click sound.mp3" ? 1 : 0);
    frames(1);
    EXPECT_EQ(runningClass(), w.runs);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    expectTimeRuns();

    // Another level shows the score left behind: 40 after a replay, which restored the entry
    // score, and 50 or 240 after the other ways, which keep what was gained. It comes last because
    // it replaces the screen checked above.
    startLevel(3);
    EXPECT_EQ(scoreText(), std::to_string(w.runningScore));
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, WaysOutTest,
    ::testing::Values(
        WayOut{"PauseHome", Overlay::Pause, engine::Vec2{510, 157}, "selectbunch", "Btn Press.mp3", 50},
        WayOut{"PauseReplay", Overlay::Pause, engine::Vec2{300, 157}, "Hidden_level1", "Btn Press.mp3", 40},
        WayOut{"PauseResume", Overlay::Pause, engine::Vec2{120, 157}, "Hidden_level1", "Btn Press.mp3", 50},
        WayOut{"PauseBackKey", Overlay::Pause, kBackKey, "HelloWorld", "", 50},
        WayOut{"CompleteLevelList", Overlay::Complete, engine::Vec2{200, 157}, "selectbunch", "Btn Press.mp3",
               240},
        WayOut{"CompleteHome", Overlay::Complete, engine::Vec2{410, 157}, "HelloWorld", "Btn Press.mp3", 240},
        WayOut{"CompleteReplay", Overlay::Complete, engine::Vec2{635, 157}, "Hidden_level1", "Btn Press.mp3",
               40},
        WayOut{"CompleteNext", Overlay::Complete, engine::Vec2{850, 157}, "Hidden_level2", "click sound.mp3",
               240},
        WayOut{"CompleteBackKey", Overlay::Complete, kBackKey, "HelloWorld", "", 240},
        WayOut{"TimeOutHome", Overlay::TimeOut, engine::Vec2{340, 300}, "HelloWorld", "Btn Press.mp3", 50},
        WayOut{"TimeOutReplay", Overlay::TimeOut, engine::Vec2{670, 300}, "Hidden_level1", "Btn Press.mp3",
               40},
        WayOut{"TimeOutBackKey", Overlay::TimeOut, kBackKey, "HelloWorld", "", 50}),
    [](const auto& info) { return std::string(info.param.name); });

struct OutOfRange {
    const char* name;
    Overlay overlay;
    engine::Vec2 button;
    int pausecheck;
};

void PrintTo(const OutOfRange& c, std::ostream* os) {
    *os << c.name;
}

class OutOfRangeTest : public ScreenFixture, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(OutOfRangeTest, ButtonDoesNothingAtAll) {
    const OutOfRange& c = GetParam();
    startLevel(1);
    playInto(c.overlay);
    engine::Node* shown = overlay(overlayClass(c.overlay));
    ASSERT_NE(shown, nullptr);
    const bool paused = engine::Director::instance().isPaused();
    LevelLayer* before = level();
    // Has to follow playInto: the level and the overlay open with the ordinary value, and the tap
    // is what meets the one out of range.
    pausecheck = c.pausecheck;
    clearEffects();

    tap(c.button.x, c.button.y);
    EXPECT_TRUE(noticeableLines().empty()) << "no sound, no host request, no screen view";
    EXPECT_EQ(engine::Director::instance().isPaused(), paused);
    EXPECT_TRUE(shown->isVisible());
    // A frame for a scene change to show itself, had the tap asked for one; the same level pointer
    // and no scene line rule it out.
    frames(1);
    EXPECT_EQ(level(), before);
    EXPECT_TRUE(sceneLines().empty());
}

// Resume and replay are tried at 0 and 31, next also at 30: it leads to the level one higher, as
// from 1 to Hidden_level2, so 30 would already ask for 31.
INSTANTIATE_TEST_SUITE_P(Buttons, OutOfRangeTest,
                         ::testing::Values(OutOfRange{"PauseResumeAt0", Overlay::Pause, {120, 157}, 0},
                                           OutOfRange{"PauseResumeAt31", Overlay::Pause, {120, 157}, 31},
                                           OutOfRange{"PauseResumeAtMinus1", Overlay::Pause, {120, 157}, -1},
                                           OutOfRange{"PauseReplayAt0", Overlay::Pause, {300, 157}, 0},
                                           OutOfRange{"PauseReplayAt31", Overlay::Pause, {300, 157}, 31},
                                           OutOfRange{"CompleteReplayAt0", Overlay::Complete, {635, 157}, 0},
                                           OutOfRange{
                                               "CompleteReplayAt31", Overlay::Complete, {635, 157}, 31},
                                           OutOfRange{"CompleteNextAt0", Overlay::Complete, {850, 157}, 0},
                                           OutOfRange{"CompleteNextAt30", Overlay::Complete, {850, 157}, 30},
                                           OutOfRange{"CompleteNextAt31", Overlay::Complete, {850, 157}, 31},
                                           OutOfRange{"TimeOutReplayAt0", Overlay::TimeOut, {670, 300}, 0},
                                           OutOfRange{"TimeOutReplayAt31", Overlay::TimeOut, {670, 300}, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
