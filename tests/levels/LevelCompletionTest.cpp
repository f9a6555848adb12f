#include "tests/levels/LevelFixture.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace {

struct RatingCase {
    const char* name;
    int level;
    int findFrame; // frame of the twentieth find; -1 as soon as the list allows
    int timeCheckBefore;
    int timeCheckAfter;
    int nextcheckAfter;
};

// Seconds left at frame f are 180 - f / 60; the completion step comes 150 frames after the find.
const RatingCase kRatingCases[] = {
    {"TwoOrMoreLeft", 3, -1, 7, 2, 0},
    {"ExactlyOneLeftKeepsTheCode", 10, 10600, 7, 7, 10},
    {"NoneLeft", 1, 10680, 7, 3, 0},
    {"BelowZeroAfterTheTimeOut", 4, 10730, 0, 3, 0},
};

void PrintTo(const RatingCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

class LevelRating : public LevelFixture, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(LevelRating, CompletionStepWritesTheHandOff) {
    const RatingCase& c = GetParam();
    time_check = c.timeCheckBefore;
    start(c.level);
    findUpTo(19);
    if (c.findFrame >= 0) {
        advanceToFrame(c.findFrame);
    }
    const int found = frameNow();
    find(20);
    EXPECT_EQ(score_temp, 200);
    EXPECT_EQ(hint, 1002);
    EXPECT_FALSE(tapReachesTheLevel());

    step(149);
    EXPECT_TRUE(childrenOf("Levelcomplete").empty());
    EXPECT_EQ(time_check, c.timeCheckBefore);
    step(1);
    ASSERT_EQ(frameNow(), found + 150);
    std::vector<engine::Node*> complete = childrenOf("Levelcomplete");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete.front()->getZOrder(), 50);
    EXPECT_EQ(time_check, c.timeCheckAfter);
    EXPECT_EQ(pausecheck, c.level);
    EXPECT_EQ(nextcheck, c.nextcheckAfter);
    EXPECT_EQ(score_temp, 200);
    EXPECT_EQ(hint, 1002);
    EXPECT_FALSE(engine::Director::instance().isPaused());

    // The countdown goes on under the overlay: one game-over overlay, beneath it.
    pausecheck = 0;
    advanceToFrame(std::max(frameNow(), 181 * 60) + 120);
    std::vector<engine::Node*> over = childrenOf("Gameover");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over.front()->getZOrder(), 5);
    EXPECT_EQ(pausecheck, c.findFrame + 150 > 181 * 60 ? 0 : c.level);
    EXPECT_EQ(childrenOf("Levelcomplete").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SecondsLeft, LevelRating, ::testing::ValuesIn(kRatingCases),
                         [](const ::testing::TestParamInfo<RatingCase>& info) { return info.param.name; });

class LevelCompletion : public LevelFixture {};

TEST_F(LevelCompletion, TwentiethFindWithNoSecondLeftEndsInGameOver) {
    start(5);
    findUpTo(19);
    advanceToFrame(180 * 60);
    EXPECT_EQ(clockText(), "00 : 01");
    find(20);
    EXPECT_EQ(score_temp, 200);
    EXPECT_EQ(hint, 1000);
    EXPECT_TRUE(tapReachesTheLevel());

    step(59);
    EXPECT_TRUE(childrenOf("Gameover").empty());
    step(1);
    EXPECT_EQ(childrenOf("Gameover").size(), 1u);
    EXPECT_EQ(pausecheck, 5);
    ticks(5);
    EXPECT_TRUE(childrenOf("Levelcomplete").empty());
}

// A resume between the twentieth find and the completion step lets one more tap in; its completion
// test succeeds again, and the step still comes once, late by the time spent paused.
TEST_F(LevelCompletion, ResumeBeforeTheStepEarnsTheHintsAgain) {
    start(6);
    findUpTo(20);
    const int found = frameNow();
    EXPECT_EQ(hint, 1002);

    step(60);
    pressPause();
    ASSERT_TRUE(engine::Director::instance().isPaused());
    step(120);
    resumeLikeTheOverlay();
    step(1);
    EXPECT_EQ(levelcheck, 0);
    EXPECT_TRUE(tapReachesTheLevel());
    EXPECT_EQ(hint, 1004);
    EXPECT_FALSE(tapReachesTheLevel());

    advanceToFrame(found + 60 + 120 + 90 - 1);
    EXPECT_TRUE(childrenOf("Levelcomplete").empty());
    step(1);
    EXPECT_EQ(childrenOf("Levelcomplete").size(), 1u);
    ticks(4);
    EXPECT_EQ(childrenOf("Levelcomplete").size(), 1u);
    EXPECT_EQ(hint, 1004);
}
