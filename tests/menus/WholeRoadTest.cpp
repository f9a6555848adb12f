/*
 * Plays one continuous run from the splash through two finished levels and back to the main menu,
 * to show that the screens hand over to one another correctly. The recorded lines are not cleared
 * on the way, so the checks at the end cover the whole run: scenes in order, screens reported and
 * sounds counted.
 */
#include "tests/menus/ScreenFixture.h"

#include <string>
#include <vector>

namespace {

class WholeRoadTest : public ScreenFixture {
protected:
    // Taps and steps the frame in which the requested scene takes over.
    void tapAndSwitch(float x, float y, const std::string& expected) {
        tap(x, y);
        frames(1);
        ASSERT_EQ(runningClass(), expected);
    }
};

TEST_F(WholeRoadTest, SplashToAFinishedLevelTheNextOneAndHome) {
    launchApp();
    ASSERT_EQ(runningClass(), "SplashActivity");
    frames(30);

    tapAndSwitch(538, 203, "HelloWorld");   // the play picture
    tapAndSwitch(500, 324, "selectbunch");  // Start
    tapAndSwitch(527, 365, "Bunchscreen1"); // page picture 1
    // Entering the page asks for one ad; the count covers everything since the launch.
    EXPECT_EQ(countLines(adLine()), 1);
    tapAndSwitch(340, 498, "Hidden_level1"); // level picture 1
    levelTookOver();
    EXPECT_EQ(clockText(), "03 : 00");

    pressPause();
    EXPECT_TRUE(engine::Director::instance().isPaused());
    ASSERT_NE(overlay("Pausescreen"), nullptr);
    tap(120, 157); // resume
    step(1);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    // After resuming, the overlay is still found in the level but hidden, so its presence alone
    // does not mean a pause.
    EXPECT_FALSE(overlay("Pausescreen")->isVisible());

    completeLevel();
    ASSERT_NE(overlay("Levelcomplete"), nullptr);
    EXPECT_EQ(scoreText(), "200");
    tapAndSwitch(850, 157, "Hidden_level2"); // next
    levelTookOver();
    EXPECT_EQ(scoreText(), "200") << "next keeps the running score";

    completeLevel();
    ASSERT_NE(overlay("Levelcomplete"), nullptr);
    EXPECT_EQ(scoreText(), "400");
    tapAndSwitch(410, 157, "HelloWorld"); // home

    const std::vector<std::string> expectedScenes = {
        "scene SplashActivity", "scene HelloWorld",    "scene selectbunch", "scene Bunchscreen1",
        "scene Hidden_level1",  "scene Hidden_level2", "scene HelloWorld"};
    // Pause and level-complete are overlays on the level, so they are missing here although their
    // views are reported below.
    EXPECT_EQ(sceneLines(), expectedScenes);
    for (const char* view :
         {"Mirevale_HelloWorld", "Mirevale_selectbunch", "Mirevale_Bunchscreen1", "Mirevale_Hidden_level1",
          "Mirevale_Pausescreen", "Mirevale_Levelcomplete", "Mirevale_Hidden_level2"})
        EXPECT_TRUE(hasLine(screenViewLine(view))) << view;
    // Two levels of 20 finds each; at 10 points a find this agrees with the scores of 200 and 400.
    EXPECT_EQ(effectsPlayed("Object Find.mp3"), 40);
    // Comes from the one tap on the next button; the other buttons on this road do not use that
    // sound.
    EXPECT_EQ(effectsPlayed("click sound.mp3"), 1);
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

} // namespace
