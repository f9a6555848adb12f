/*
 * Plays one long script twice in headless mode, with engine::FastPaths off and then on, and
 * requires equal transcripts and equal screenshots. The taps that finish level 1 are planned
 * first, on a level scene run by the test itself, and then spliced into the script. withShots()
 * gives each run its own picture names, so that both sets remain on disk for the comparison.
 */
#include "tests/app/headless/HeadlessFixture.h"
#include "tests/support/engine/FileContents.h"
#include "tests/support/game/LevelPlayer.h"

#include "engine/base/FastPaths.h"
#include "engine/scene/Scene.h"
#include "levels/LevelLayer.h"
#include "shell/Navigation.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace {

// The road with pictures decoded ahead and without: what the player and the host see must not differ.
class DecodeAheadScript : public LevelPlayer {
protected:
    // The switch outlives a test, and this also runs when the test body stops early, so later
    // tests do not inherit the disabled state.
    void TearDown() override {
        engine::FastPaths::setEnabled(true);
        LevelPlayer::TearDown();
    }
    // Expects the level layer as the first child of the running scene; the result is null when
    // that child is of another type.
    LevelLayer* level() const override { return dynamic_cast<LevelLayer*>(running()->getChildren().front()); }

    // The script with its screenshots written under `prefix`.
    static std::string withShots(const std::string& script, const std::string& prefix) {
        // With the prefix "/w/plain-", the line "shot page.png" becomes "shot /w/plain-page.png";
        // 5 is the length of "shot ". Other lines are copied, each ended by a newline.
        std::string out;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);)
            out += line.rfind("shot ", 0) == 0 ? "shot " + prefix + line.substr(5) + "\n" : line + "\n";
        return out;
    }
};

TEST_F(DecodeAheadScript, TheRoadLooksAndSoundsTheSameWithOrWithout) {
    // The level has to be running before the planning, because level() looks it up in the running
    // scene.
    runScene(sceneForLevel(1));
    const std::string finds = planScriptFinds();
    // Without planned taps the script could not complete level 1, and the later taps would land on
    // the wrong screen.
    ASSERT_FALSE(finds.empty());
    // The order is fixed: each tap relies on the screen the one before it opened. The planned
    // finds go in after the hint, and the long wait near the end lets level 2 run on without taps
    // until the game-over screen.
    const std::string script = "frames 2\n"
                               "tap 538 203\nframes 2\n" // play
                               "host ScaleMyView 90\nwait 0.5\n"
                               "tap 500 324\nframes 2\n" // Start
                               "tap 527 365\nframes 2\n" // page 1
                               "shot page.png\n"
                               "tap 340 498\nframes 1\n" // level 1
                               "shot level.png\ndump\n"
                               "tap 230 82\nframes 2\n" // pause, where the squeeze shows it
                               "shot paused.png\n"
                               "tap 120 143\nframes 2\n"   // resume
                               "tap 180 27\nframes 30\n" + // hint
                               finds +
                               "shot complete.png\ndump\n"
                               "tap 850 143\nframes 2\n" // next
                               "wait 182\n"
                               "shot over.png\ndump\nstate\n";
    engine::FastPaths::setEnabled(false);
    const apptest::RunResult plain =
        apptest::runHeadlessScript(withShots(script, writableDir() + "plain-"), writableDir());
    engine::FastPaths::setEnabled(true);
    const apptest::RunResult ahead =
        apptest::runHeadlessScript(withShots(script, writableDir() + "ahead-"), writableDir());
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(ahead.status, 0) << ahead.err;
    // Two runs that both got stuck early would also be equal, so these checks first prove that the
    // script reached level 2 and the screens in between.
    EXPECT_TRUE(ahead.has("scene Hidden_level2"));
    EXPECT_TRUE(ahead.has(
        "host com/corbelt/mirevale/GoogleAnalytics sendScreen (Ljava/lang/String;)V Mirevale_Gameover"));
    for (const char* view : {"Mirevale_Pausescreen", "Mirevale_Levelcomplete", "Mirevale_Gameover"})
        EXPECT_TRUE(ahead.has(screenViewLine(view))) << view;
    EXPECT_EQ(
        std::count_if(ahead.out.begin(), ahead.out.end(),
                      [](const std::string& l) { return l.rfind("audio effect \"Hint.mp3\"", 0) == 0; }),
        1);
    // The shot paths differ between the runs, so equality also requires that the transcript does
    // not print them.
    EXPECT_EQ(ahead.out, plain.out);
    for (const char* shot : {"page.png", "level.png", "paused.png", "complete.png", "over.png"}) {
        const std::string picture = enginetest::fileContents(writableDir() + "ahead-" + shot);
        // Two empty reads would compare equal, so the picture must have contents before the
        // comparison means anything.
        EXPECT_FALSE(picture.empty()) << shot;
        EXPECT_TRUE(picture == enginetest::fileContents(writableDir() + "plain-" + shot)) << shot;
    }
}

} // namespace
