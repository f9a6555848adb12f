#include "tests/app/headless/HeadlessFixture.h"
#include "tests/app/headless/JsonValue.h"
#include "tests/support/game/LevelPlayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "levels/LevelLayer.h"
#include "shell/Navigation.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Walks pages 2 and 3 by script: from the main menu into the last level of each page, played to its
// end, where the level-complete overlay offers no next level.
class PagesScript : public LevelPlayer {
protected:
    LevelLayer* level() const override { return dynamic_cast<LevelLayer*>(running()->getChildren().front()); }

    // The twenty finds of level n, planned on a level of its own.
    std::string planFinds(int n) {
        runScene(sceneForLevel(n));
        return planScriptFinds();
    }
};

// From the page selection: page K by its arrow, then the tenth level picture (sub-page 3, top right).
std::string tenthLevelOfPage(int k) {
    std::string script;
    for (int i = 1; i < k; ++i)
        script += "tap 961 351\n"; // the page selection's next arrow
    script += "tap 527 365\n"      // the page picture
              "frames 2\n"
              "tap 961 351\n" // the page's next arrow, twice
              "tap 961 351\n"
              "frames 1\n"
              "tap 731 498\n" // level picture 10
              "frames 2\n";
    return script;
}

TEST_F(PagesScript, LastLevelsOfPagesTwoAndThreeEndWithoutANextLevel) {
    const std::string finds20 = planFinds(20);
    const std::string finds30 = planFinds(30);
    ASSERT_FALSE(finds20.empty());
    ASSERT_FALSE(finds30.empty());

    const std::string script = "frames 2\n"
                               "tap 538 203\n" // play
                               "frames 2\n"
                               "tap 500 324\n" // Start
                               "frames 2\n" +
                               tenthLevelOfPage(2) + finds20 +
                               "tap 850 157\n" // where the next button would be
                               "frames 2\n"
                               "state\n"
                               "tap 200 157\n" // the level list
                               "frames 2\n" +
                               tenthLevelOfPage(3) + finds30 +
                               "tap 850 157\n"
                               "frames 2\n"
                               "state\n"
                               "tap 410 157\n" // home
                               "frames 2\n";
    apptest::RunResult run = apptest::runHeadlessScript(script, writableDir());
    ASSERT_EQ(run.status, 0) << run.err;

    std::vector<std::string> scenes;
    for (const std::string& line : run.out)
        if (line.rfind("scene ", 0) == 0)
            scenes.push_back(line);
    const std::vector<std::string> expected = {
        "scene SplashActivity", "scene HelloWorld",     "scene selectbunch",
        "scene Bunchscreen2",   "scene Hidden_level20", "scene selectbunch",
        "scene Bunchscreen3",   "scene Hidden_level30", "scene HelloWorld"};
    EXPECT_EQ(scenes, expected) << "the parked next button took no tap";

    const std::vector<std::string> json = run.jsonLines();
    ASSERT_EQ(json.size(), 2u);
    const struct {
        int pausecheck;
        int score;
    } states[] = {{20, 200}, {30, 400}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(json[i]);
        const std::optional<apptest::JsonValue> state = apptest::JsonValue::parse(json[i]);
        ASSERT_TRUE(state);
        EXPECT_EQ((*state)["pausecheck"].number, states[i].pausecheck);
        EXPECT_EQ((*state)["nextcheck"].number, 10);
        EXPECT_EQ((*state)["score_temp"].number, states[i].score);
    }
    for (const std::string& line : run.out)
        EXPECT_NE(line.rfind("audio effect \"click sound.mp3\"", 0), 0u) << "no next was pressed";
}

} // namespace
