/*
 * Checks the overlay shown when the time runs out: it takes the taps meant for the level below,
 * and its own buttons restart the level or lead home. The second test lets the time run out after
 * the level is complete, so both overlays are present and the game-over one wins the touches
 * despite its lower z-order.
 */
#include "overlays/Gameover.h"

#include "tests/menus/ScreenFixture.h"

#include <ostream>
#include <string>

namespace {

class GameoverTest : public ScreenFixture {};

TEST_F(GameoverTest, TimeOutOverlayKeepsEveryTapOffTheLevel) {
    startLevel(1);
    find(1);
    runOutOfTime();
    engine::Node* over = overlay("Gameover");
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->getZOrder(), 5);
    EXPECT_TRUE(hasLine(screenViewLine("Mirevale_Gameover")));
    clearEffects();

    // The level still listens to touches, but the background item takes them first.
    miss();
    find(2);
    EXPECT_EQ(scoreText(), "10");
    EXPECT_TRUE(noticeableLines().empty());
    EXPECT_EQ(overlays("Gameover").size(), 1u);
}

struct BeneathCase {
    const char* name;
    engine::Vec2 tap;
    const char* runs; // afterwards
    int clicks;
    // Tells a replay from a tap that did nothing, as both end with the class Hidden_level1.
    bool sameLevel;
};

void PrintTo(const BeneathCase& c, std::ostream* os) {
    *os << c.name;
}

class BeneathTest : public GameoverTest, public ::testing::WithParamInterface<BeneathCase> {};

TEST_P(BeneathTest, GameOverAddedBeneathLevelCompleteTakesTheTouchesOnItsButtons) {
    const BeneathCase& c = GetParam();
    startLevel(1);
    completeLevel();
    ASSERT_NE(overlay("Levelcomplete"), nullptr);
    // The level's clock goes on under the level-complete overlay, so the time can still run out.
    runOutOfTime();
    ASSERT_NE(overlay("Gameover"), nullptr);
    EXPECT_LT(overlay("Gameover")->getZOrder(), overlay("Levelcomplete")->getZOrder());
    engine::Node* before = level();
    clearEffects();

    tap(c.tap.x, c.tap.y);
    EXPECT_EQ(clicks(), c.clicks);
    frames(1);
    EXPECT_EQ(runningClass(), c.runs);
    if (c.sameLevel) {
        // Compares the object and not the class: a covered button must leave the very same level
        // running.
        EXPECT_EQ(screen(), before);
        EXPECT_TRUE(noticeableLines().empty());
    } else {
        EXPECT_NE(screen(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Taps, BeneathTest,
    ::testing::Values(BeneathCase{"GameOverReplay", {670, 300}, "Hidden_level1", 1, false},
                      BeneathCase{"GameOverHome", {340, 300}, "HelloWorld", 1, false},
                      // The level-complete buttons lie on the game-over background.
                      BeneathCase{"LevelCompleteNextCovered", {850, 157}, "Hidden_level1", 0, true},
                      BeneathCase{"LevelCompleteReplayCovered", {635, 157}, "Hidden_level1", 0, true},
                      BeneathCase{"LevelCompleteHomeCovered", {410, 157}, "Hidden_level1", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
