#include "tests/levels/LevelFixture.h"

#include <string>

class EveryLevel : public LevelFixture, public ::testing::WithParamInterface<int> {};

// Each level plays from its first tap to the level-complete overlay under its own number: its screen
// view, the resume handshake on its number, and the hand-off of its completion step.
TEST_P(EveryLevel, PlaysToItsCompletionUnderItsOwnNumber) {
    const int n = GetParam();
    ASSERT_NE(start(n), nullptr);
    EXPECT_EQ(countLines(screenViewLine("Mirevale_Hidden_level" + std::to_string(n))), 1);

    pressPause();
    EXPECT_EQ(pausecheck, n);
    ASSERT_TRUE(engine::Director::instance().isPaused());
    // Another level's number is no cue for this one.
    const int other = n == 30 ? 29 : n + 1;
    levelcheck = other;
    engine::Director::instance().resume();
    step(1);
    EXPECT_EQ(levelcheck, other);
    EXPECT_FALSE(level()->isTouchEnabled());
    engine::Director::instance().pause();
    resumeLikeTheOverlay();
    step(1);
    EXPECT_EQ(levelcheck, 0);
    EXPECT_TRUE(level()->isTouchEnabled());

    pausecheck = 0;
    findUpTo(20);
    EXPECT_EQ(score_temp, 200);
    step(150);
    ASSERT_EQ(childrenOf("Levelcomplete").size(), 1u);
    EXPECT_EQ(pausecheck, n);
    EXPECT_EQ(nextcheck, n % 10 == 0 ? 10 : 0);
    EXPECT_EQ(time_check, 2);
    EXPECT_TRUE(labelsReading("-10").empty()) << "every find hit its object";
}

INSTANTIATE_TEST_SUITE_P(Levels1To30, EveryLevel, ::testing::Range(1, 31),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });
