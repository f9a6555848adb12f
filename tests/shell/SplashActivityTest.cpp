/*
 * Checks the splash screen: its layout, which touches open the main menu, and the back key. The
 * fixture runs the splash scene and clears the record, and the tests then send touches or keys in
 * design units and read the log. A touch counts by where it ends, and the menu scene takes over
 * one frame later. One test squeezes the scene first, to show that touches are matched against the
 * picture as it is seen.
 */
#include "tests/support/game/GameFixture.h"

#include "engine/base/Effects.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "shell/BannerRoom.h"
#include "shell/DesktopHost.h"
#include "shell/SplashActivity.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class SplashActivityTest : public GameFixture {
protected:
    // The base set-up has to come first, as it prepares the engine that the scene is run in.
    // Clearing last removes the lines from building the scene.
    void SetUp() override {
        GameFixture::SetUp();
        runScene(SplashActivity::scene());
        clearEffects();
    }
    engine::Node* layer() const { return running()->getChildren().front(); }
    // Finds a sprite by its picture's file name among the layer's direct children and returns null
    // if there is none. It reads the running scene, so it finds the splash pictures only until the
    // menu takes over.
    engine::Sprite* sprite(const std::string& picture) const {
        for (engine::Node* child : layer()->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(child); s && s->getPictureName() == picture)
                return s;
        return nullptr;
    }
    // Uses the sprite without a null check, so it may only be called while the splash screen is
    // running.
    engine::Rect playBox() const { return sprite("play_portrait.png")->boundingBox(); }
    // The main menu was asked for: its scene takes over at the next frame.
    bool menuOpened() {
        frames(1);
        return std::string(running()->className()) == "HelloWorld";
    }
};

TEST_F(SplashActivityTest, SetUpHidesMoreButtonSendsNoViewAndLaysOut) {
    // The scene built here is a second one that is never run, so the single expected line comes
    // from building it alone.
    clearEffects();
    auto scene = SplashActivity::scene();
    EXPECT_EQ(allLines(), std::vector<std::string>{mainActivityLine("hideMore")});

    engine::Node* splash = scene->getChildren().front();
    EXPECT_STREQ(splash->className(), "SplashActivity");
    std::vector<engine::Node*> children = splash->getChildren();
    ASSERT_EQ(children.size(), 2u);
    auto* background = dynamic_cast<engine::Sprite*>(children[0]);
    auto* play = dynamic_cast<engine::Sprite*>(children[1]);
    ASSERT_TRUE(background && play);
    EXPECT_EQ(background->getPictureName(), "splash_pendrix_landscape.png");
    EXPECT_EQ(background->getPosition(), (engine::Vec2{512, 384}));
    EXPECT_EQ(play->getPictureName(), "play_portrait.png");
    EXPECT_EQ(play->getPosition(), (engine::Vec2{538, 203}));
    EXPECT_EQ(play->getScaleX(), 1.0f);
    EXPECT_EQ(play->getScaleY(), 1.0f);
}

// Begins and moves away from the picture and ends at its centre, which is enough to open the menu.
TEST_F(SplashActivityTest, TouchEndingOnPlayOpensMainMenu) {
    touchDown(100, 700);
    touchMove(300, 400);
    touchUp(538, 203);

    EXPECT_TRUE(hasLine("log method called"));
    EXPECT_TRUE(hasLine("log ccp(POSX*538,POSY*203)"));
    EXPECT_TRUE(menuOpened());
}

// The reverse case: the touch leaves the picture before it ends. The end point is logged for a
// miss too, but "method called" is not.
TEST_F(SplashActivityTest, TouchBeganOnPlayAndEndedElsewhereDoesNothing) {
    touchDown(538, 203);
    touchUp(900, 700);

    EXPECT_EQ(allLines(), std::vector<std::string>{"log ccp(POSX*900,POSY*700)"});
    EXPECT_FALSE(menuOpened());
}

// Which point of the play picture's box a touch ends on: on an edge, or one unit outside it.
struct EdgeCase {
    const char* name;
    float fx, fy; // position within the box: 0 min edge, 0.5 middle, 1 max edge
    float dx, dy; // offset from there in design units
    bool hit;
};

class SplashEdgeTest : public SplashActivityTest, public ::testing::WithParamInterface<EdgeCase> {};

// Edges belong to the picture. For "right" the touch ends exactly on the maximum x and opens the
// menu; for "rightOutside" it ends one unit further and does not.
TEST_P(SplashEdgeTest, TouchEndingOnEdgeOpensMainMenu) {
    const EdgeCase& c = GetParam();
    engine::Rect box = playBox();
    // Takes the point from the picture's actual box, so the cases hold for a picture of another
    // size.
    float x = box.minX() + box.size.width * c.fx + c.dx;
    float y = box.minY() + box.size.height * c.fy + c.dy;

    tap(x, y);

    char ccp[64];
    // Same rounding to whole numbers as in the game's log, so edge positions with a fraction still
    // match.
    std::snprintf(ccp, sizeof ccp, "log ccp(POSX*%2.0f,POSY*%2.0f)", x, y);
    EXPECT_EQ(countLines(ccp), 1);
    EXPECT_EQ(hasLine("log method called"), c.hit);
    EXPECT_EQ(menuOpened(), c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SplashEdgeTest,
    ::testing::Values(EdgeCase{"left", 0, 0.5f, 0, 0, true}, EdgeCase{"right", 1, 0.5f, 0, 0, true},
                      EdgeCase{"bottom", 0.5f, 0, 0, 0, true}, EdgeCase{"top", 0.5f, 1, 0, 0, true},
                      EdgeCase{"leftOutside", 0, 0.5f, -1, 0, false},
                      EdgeCase{"rightOutside", 1, 0.5f, 1, 0, false},
                      EdgeCase{"bottomOutside", 0.5f, 0, 0, -1, false},
                      EdgeCase{"topOutside", 0.5f, 1, 0, 1, false}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST_F(SplashActivityTest, SqueezedSceneIsHitWherePlayIsSeen) {
    BannerRoom::ScaleMyView("50"); // 0.51 of the height, kept at the bottom edge
    seconds(0.6);
    ASSERT_EQ(running()->getScaleY(), bannerSqueeze(50));
    clearEffects();

    tap(538, 203); // where the unsqueezed picture was: now above it
    EXPECT_FALSE(hasLine("log method called"));
    // The touch is converted into the squeezed scene's own units: 203 / 0.51 is about 398, well
    // above the picture centred at 203.
    EXPECT_TRUE(hasLine("log ccp(POSX*538,POSY*398)"));

    // The picture's centre is now seen at 203 * 0.51 = 103.53, which converts back to 203 and
    // hits.
    tap(538, 203 * bannerSqueeze(50));
    EXPECT_TRUE(hasLine("log method called"));
    EXPECT_TRUE(menuOpened());
}

// The closing log line and the unchanged scene show that the key's handling runs to its end
// whether or not the host has the method.
TEST_F(SplashActivityTest, BackKeyAsksHostAndStays) {
    engine::Scene* splash = running();
    backKey();
    EXPECT_EQ(allLines(), (std::vector<std::string>{"log Open Web View......",
                                                    mainActivityLine("getInstance"), "log Back Key Click"}));

    registerDesktopHost(true);
    clearEffects();
    backKey();
    EXPECT_EQ(allLines(),
              (std::vector<std::string>{"log Open Web View......",
                                        mainActivityLine("getInstance") + " missing", "log Back Key Click"}));
    frames(1);
    EXPECT_EQ(running(), splash);
}

} // namespace
