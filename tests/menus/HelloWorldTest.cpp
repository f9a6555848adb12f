/*
 * Checks the main menu against the ordered record of what it logs, plays and asks of the host.
 * Most tests call openMenu, which runs the scene and drops the lines of its set-up, then touch,
 * press or wait and compare what was added; the set-up test builds the scene itself because those
 * first lines are its subject. A press on Start is logged, hides the host's button, clicks, and
 * lets the page selection take over by the next frame.
 */
#include "tests/support/game/GameFixture.h"

#include "engine/base/Effects.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "menus/HelloWorld.h"
#include "shell/BannerRoom.h"
#include "shell/DesktopHost.h"
#include "shell/GameState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class HelloWorldTest : public GameFixture {
protected:
    // Needs a running scene with at least one child. Once another scene has taken over the cast
    // gives null, so tests that change scene look at running() instead.
    HelloWorld* menu() const { return dynamic_cast<HelloWorld*>(running()->getChildren().front()); }
    // Finds a sprite by the picture it shows at this moment. Start alternates between two
    // pictures, so asking for "Start.png" gives null during the other half of its animation.
    engine::Sprite* sprite(const std::string& picture) const {
        for (engine::Node* child : menu()->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(child); s && s->getPictureName() == picture)
                return s;
        return nullptr;
    }
    void openMenu() {
        runScene(HelloWorld::scene());
        ASSERT_NE(menu(), nullptr);
        clearEffects();
    }
};

// A value of the global sound switch and the lines it adds after the fixed part of the set-up.
struct SoundCase {
    int soundOnOff;
    std::vector<std::string> soundLines;
};

class HelloWorldSoundTest : public HelloWorldTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(HelloWorldSoundTest, SetUpTellsHostSendsViewAndSetsSoundInOrder) {
    // Set before the scene is built, since the set-up reads the switch while building.
    sound_On_Off = GetParam().soundOnOff;
    auto scene = HelloWorld::scene();

    std::vector<std::string> expected = {
        mainActivityLine("showMore"),
        mainActivityLine("mainScreenTrue"),
        "plog debug GoogleAnalyticsJni called",
        screenViewLine("Mirevale_HelloWorld"),
        "log width : 1024.000000",
        "log height : 768.000000",
    };
    for (const std::string& line : GetParam().soundLines)
        expected.push_back(line);
    // Compares the whole record, so a changed order or an extra line fails. The scene is built but
    // not run here, which shows that these effects come from building it.
    EXPECT_EQ(allLines(), expected);
    ASSERT_FALSE(scene->getChildren().empty());
    EXPECT_STREQ(scene->getChildren().front()->className(), "HelloWorld");
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, HelloWorldSoundTest,
                         ::testing::Values(SoundCase{1,
                                                     {"audio music \"HiddenMainScreen.mp3\" loop",
                                                      "audio music-volume 10", "audio effect-volume 10",
                                                      // the settings panel asks for the music once more
                                                      "audio music \"HiddenMainScreen.mp3\" loop"}},
                                           SoundCase{0, {"audio music-volume 0", "audio effect-volume 0"}}));

TEST_F(HelloWorldTest, BackgroundAndStartAreLaidOutAndAnimated) {
    openMenu();
    std::vector<engine::Node*> children = menu()->getChildren();
    ASSERT_EQ(children.size(), 3u); // the settings panel's menu comes last, drawn on top
    EXPECT_STREQ(children[2]->typeName(), "Menu");
    auto* background = dynamic_cast<engine::Sprite*>(children[0]);
    auto* start = dynamic_cast<engine::Sprite*>(children[1]);
    ASSERT_TRUE(background && start);
    EXPECT_EQ(background->getPosition(), (engine::Vec2{512, 384}));
    EXPECT_EQ(start->getPosition(), (engine::Vec2{500, 324}));
    EXPECT_EQ(background->getPictureName(), "Bg1.jpg");
    EXPECT_EQ(start->getPictureName(), "Start.png");

    // The two waits end at 1.5 s and 2.5 s, in the middle of a picture's second, away from the
    // moment of the switch.
    seconds(1.5);
    EXPECT_EQ(background->getPictureName(), "Bg2.jpg");
    EXPECT_EQ(start->getPictureName(), "Start2.png");
    seconds(1.0);
    EXPECT_EQ(background->getPictureName(), "Bg1.jpg");
    EXPECT_EQ(start->getPictureName(), "Start.png");
}

// The tap's x is left edge + width * fx + dx. With fx 1 and dx 0 it lies on the right edge and
// still hits; with dx 1 it lies one unit beyond and misses.
struct StartTapCase {
    const char* name;
    float fx, dx; // position across the Start box (0 left edge, 1 right edge) and an offset
    bool hit;
};

class HelloWorldStartTest : public HelloWorldTest, public ::testing::WithParamInterface<StartTapCase> {};

TEST_P(HelloWorldStartTest, TapOnStartHidesButtonClicksAndOpensPageSelection) {
    const StartTapCase& c = GetParam();
    openMenu();
    engine::Scene* scene = running();
    // Taken right after opening, while Start still shows its first picture; later the lookup by
    // name could give null.
    engine::Rect box = sprite("Start.png")->boundingBox();
    float x = box.minX() + box.size.width * c.fx + c.dx;
    float y = box.minY() + box.size.height * 0.5f;

    // Only the press, because Start reacts to the finger going down and not to its lifting.
    touchDown(x, y);

    char point[64];
    // Uses the log's own rounding to whole units, so the text matches even where the box has
    // fractional edges.
    std::snprintf(point, sizeof point, "log --->  X : %3.0f  Y : %3.0f", x, y);
    std::vector<std::string> seen = allLines();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], point);
    if (c.hit) {
        // Guards the two indexed reads below. It is a lower bound because building the page
        // selection records lines of its own.
        ASSERT_GE(seen.size(), 3u); // the page selection's own set-up follows
        EXPECT_EQ(seen[1], mainActivityLine("hideMore"));
        // Compared by its beginning only, as the line ends with the number of the played effect.
        EXPECT_EQ(seen[2].rfind("audio effect \"Btn Press.mp3\" ", 0), 0u) << seen[2];
    } else {
        EXPECT_EQ(seen.size(), 1u);
    }
    clearEffects();
    // Lifting the finger logs the point again and does nothing more, after a hit as after a miss.
    touchUp(x, y);
    EXPECT_EQ(allLines(), std::vector<std::string>{point});
    frames(1);
    if (c.hit)
        EXPECT_STREQ(running()->className(), "selectbunch");
    else
        EXPECT_EQ(running(), scene);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HelloWorldStartTest,
    ::testing::Values(StartTapCase{"leftEdge", 0, 0, true}, StartTapCase{"middle", 0.5f, 0, true},
                      StartTapCase{"rightEdge", 1, 0, true}, StartTapCase{"leftOutside", 0, -1, false},
                      StartTapCase{"rightOutside", 1, 1, false}),
    [](const ::testing::TestParamInfo<StartTapCase>& info) { return std::string(info.param.name); });

// The squeeze changes what is drawn, not where touches are tested. At a factor of about 0.51,
// Start's middle at y 324 is seen near y 165, yet only a touch at y 324 opens the page selection.
TEST_F(HelloWorldTest, SqueezedMenuTestsStartAtTheUnsqueezedTouchPoint) {
    openMenu();
    BannerRoom::ScaleMyView("50"); // 0.51 of the height, kept at the bottom edge
    // The scale is compared exactly, so the wait has to outlast the squeeze.
    seconds(0.6);
    ASSERT_EQ(running()->getScaleY(), bannerSqueeze(50));
    engine::Scene* scene = running();
    clearEffects();

    // The point stays in GL coordinates: where Start is seen now is not a hit...
    tap(500, 324 * bannerSqueeze(50));
    frames(1);
    EXPECT_FALSE(hasLine(mainActivityLine("hideMore")));
    EXPECT_EQ(running(), scene);

    // ...and where it stood unsqueezed still is.
    clearEffects();
    touchDown(500, 324);
    EXPECT_EQ(allLines().front(), "log --->  X : 500  Y : 324");
    EXPECT_TRUE(hasLine(mainActivityLine("hideMore")));
    frames(1);
    EXPECT_STREQ(running()->className(), "selectbunch");
}

TEST_F(HelloWorldTest, TapOnBackgroundChangesNothing) {
    openMenu();
    tap(100, 700);
    // A tap is a press and a lift, and each logs the point once.
    EXPECT_EQ(allLines(),
              (std::vector<std::string>{"log --->  X : 100  Y : 700", "log --->  X : 100  Y : 700"}));
}

TEST_F(HelloWorldTest, BackKeyAsksHostOncePerPressAndStays) {
    openMenu();
    engine::Scene* scene = running();
    backKey();
    backKey();
    EXPECT_EQ(countLines(mainActivityLine("getInstance")), 2);
    EXPECT_EQ(countLines("log Open Web View......"), 2);
    EXPECT_EQ(countLines("log Back Key Click"), 2);

    // From here the host reports the asked class as missing. The key must still run through to its
    // last log line, with the failed call recorded between the two logs.
    registerDesktopHost(true);
    clearEffects();
    backKey();
    EXPECT_EQ(allLines(),
              (std::vector<std::string>{"log Open Web View......",
                                        mainActivityLine("getInstance") + " missing", "log Back Key Click"}));
    frames(1);
    // The same scene object as before the three presses, so the back key neither left the menu nor
    // rebuilt it.
    EXPECT_EQ(running(), scene);
}

TEST_F(HelloWorldTest, TimerTargetsShowMoreButtonAndReenableTouches) {
    openMenu();
    HelloWorld* layer = menu();
    // Touches are switched off first, so that the later timer has something to change.
    layer->setTouchEnabled(false);
    layer->scheduleOnce(
        "More_delay", [layer](float dt) { layer->More_delay(dt); }, 0.5f);
    layer->scheduleOnce(
        "TouchEnable", [layer](float dt) { layer->TouchEnable(dt); }, 2.0f);

    tap(500, 324);
    EXPECT_FALSE(hasLine(mainActivityLine("hideMore")));
    seconds(0.5);
    // The exact list also shows that the tap made with touches off was not even logged; the only
    // line is the one from the half-second timer.
    EXPECT_EQ(allLines(), std::vector<std::string>{mainActivityLine("showMore")});
    // Together with the first half second this reaches the 2.0 s of the second timer, after which
    // the same tap works.
    seconds(1.5);
    EXPECT_TRUE(layer->isTouchEnabled());
    tap(500, 324);
    EXPECT_TRUE(hasLine(mainActivityLine("hideMore")));
}

} // namespace
