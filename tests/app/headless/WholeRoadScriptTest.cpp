#include "tests/app/headless/HeadlessFixture.h"
#include "tests/support/game/LevelPlayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "levels/LevelLayer.h"
#include "shell/Navigation.h"

#include <algorithm>
#include <string>

namespace {

// Plans the twenty finds of level 1 on a level of its own, then walks the whole road as a script:
// splash, main menu, page selection, page 1, level 1 played to its end, and home by the back key.
class WholeRoadScript : public LevelPlayer {
protected:
    LevelLayer* level() const override { return dynamic_cast<LevelLayer*>(running()->getChildren().front()); }

    std::string planFinds() {
        runScene(sceneForLevel(1));
        return planScriptFinds();
    }

    int count(const apptest::RunResult& run, const std::string& line) const {
        return static_cast<int>(std::count(run.out.begin(), run.out.end(), line));
    }
};

TEST_F(WholeRoadScript, WalksFromTheSplashScreenToAFinishedLevelAndBack) {
    const std::string finds = planFinds();
    ASSERT_FALSE(finds.empty());

    const std::string script = "frames 2\n"
                               "tap 538 203\n" // play
                               "frames 2\n"
                               "tap 500 324\n" // Start
                               "frames 2\n"
                               "tap 527 365\n" // page 1
                               "frames 2\n"
                               "tap 340 498\n" // level 1
                               "frames 2\n" +
                               finds +
                               "state\n"
                               "back\n"
                               "frames 2\n";
    apptest::RunResult run = apptest::runHeadlessScript(script, writableDir());
    ASSERT_EQ(run.status, 0) << run.err;

    for (const char* scene : {"scene SplashActivity", "scene HelloWorld", "scene selectbunch",
                              "scene Bunchscreen1", "scene Hidden_level1"})
        EXPECT_TRUE(run.has(scene)) << scene;
    int findsHeard = 0;
    for (const std::string& line : run.out)
        findsHeard += line.rfind("audio effect \"Object Find.mp3\"", 0) == 0 ? 1 : 0;
    EXPECT_EQ(findsHeard, 20);
    const int complete = run.indexOf(
        "host com/corbelt/mirevale/GoogleAnalytics sendScreen (Ljava/lang/String;)V Mirevale_Levelcomplete");
    ASSERT_GE(complete, 0);

    std::vector<std::string> json = run.jsonLines();
    ASSERT_EQ(json.size(), 1u);
    EXPECT_NE(json[0].find("\"score_temp\":200"), std::string::npos) << json[0];
    EXPECT_NE(json[0].find("\"hint\":1002"), std::string::npos) << json[0];
    EXPECT_NE(json[0].find("\"pausecheck\":1"), std::string::npos) << json[0];
    EXPECT_NE(json[0].find("\"time_check\":2"), std::string::npos) << json[0];

    // The back key from the finished level leads home: the last scene to take over is the main menu.
    std::string lastScene;
    for (const std::string& line : run.out)
        if (line.rfind("scene ", 0) == 0)
            lastScene = line;
    EXPECT_EQ(lastScene, "scene HelloWorld");
    EXPECT_EQ(count(run, "scene HelloWorld"), 2);
}

} // namespace
