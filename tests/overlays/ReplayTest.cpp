/*
 * Presses replay on the three overlays and checks that a new level 1 starts with a full clock and
 * the score the old one was entered with. Play changes the entry score of 40 before the tap, so
 * getting 40 back shows that it was restored and not just kept.
 */
#include "tests/menus/ScreenFixture.h"

#include <ostream>
#include <string>

namespace {

struct ReplayCase {
    const char* name;
    ScreenFixture::Overlay overlay;
    engine::Vec2 button;
    // The entry score of 40 plus the 10 or 200 points gained on the way to the overlay, so 50 or
    // 240.
    const char* scoreBefore;
};

void PrintTo(const ReplayCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplayTest : public ScreenFixture, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayTest, RestoresTheEntryScoreAndStartsAFullClock) {
    const ReplayCase& c = GetParam();
    score_temp = 40;
    LevelLayer* first = startLevel(1);
    playInto(c.overlay);
    ASSERT_NE(overlay(overlayClass(c.overlay)), nullptr);
    EXPECT_EQ(scoreText(), c.scoreBefore);
    clearEffects();

    tap(c.button.x, c.button.y);
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    frames(1);
    levelTookOver();
    ASSERT_EQ(runningClass(), "Hidden_level1");
    EXPECT_NE(level(), first) << "a new level";
    EXPECT_EQ(scoreText(), "40");
    EXPECT_EQ(clockText(), "03 : 00");
    step(60);
    EXPECT_EQ(clockText(), "02 : 59") << "the clock runs";

    // The replayed level was entered with 40 as well: replaying it again comes back to 40.
    find(1);
    // The find makes the score 50 again, so the second 40 has to come from another restore.
    pressPause();
    tap(300, 157);
    frames(1);
    levelTookOver();
    EXPECT_EQ(scoreText(), "40");
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, ReplayTest,
    ::testing::Values(ReplayCase{"Pause", ScreenFixture::Overlay::Pause, {300, 157}, "50"},
                      ReplayCase{"LevelComplete", ScreenFixture::Overlay::Complete, {635, 157}, "240"},
                      ReplayCase{"GameOver", ScreenFixture::Overlay::TimeOut, {670, 300}, "50"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
