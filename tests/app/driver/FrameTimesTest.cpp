#include "app/driver/FrameTimes.h"
#include "app/window/FramePacer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(FrameTimes, SummaryIsNearestRankWithTheFirstWorstFrameNamed) {
    FrameTimes times;
    // 100 frames: steps 1..100 ms in a shuffled order, the worst at frame 37; draws all 2 ms but one.
    for (int i = 1; i <= 100; ++i) {
        const int step = i == 37 ? 100 : i == 100 ? 37 : i;
        times.add(step, i == 50 ? 9.0 : 2.0);
    }
    const FrameTimes::Column step = times.step();
    EXPECT_DOUBLE_EQ(step.median, 50);
    EXPECT_DOUBLE_EQ(step.p99, 99);
    EXPECT_DOUBLE_EQ(step.worst, 100);
    EXPECT_EQ(step.worstFrame, 37u);
    const FrameTimes::Column draw = times.draw();
    EXPECT_DOUBLE_EQ(draw.median, 2);
    EXPECT_DOUBLE_EQ(draw.worst, 9);
    EXPECT_EQ(draw.worstFrame, 50u);
    EXPECT_DOUBLE_EQ(times.total().worst, 102);
    EXPECT_EQ(times.total().worstFrame, 37u);

    FrameTimes ties;
    ties.add(3, 0);
    ties.add(3, 0);
    EXPECT_EQ(ties.step().worstFrame, 1u);
}

TEST(FrameTimes, WritesEveryFrameThenTheSummary) {
    FrameTimes times;
    times.addDraw(5); // before any frame: nothing to add it to
    times.add(1.25, 0);
    times.add(0.5, 2);
    times.addDraw(1.5); // a screenshot after frame 2
    std::ostringstream out;
    times.write(out);
    EXPECT_EQ(out.str(), "frame 1 step 1.250 draw 0.000\n"
                         "frame 2 step 0.500 draw 3.500\n"
                         "frames 2\n"
                         "step median 0.500 p99 1.250 worst 1.250 frame 1\n"
                         "draw median 0.000 p99 3.500 worst 3.500 frame 2\n"
                         "total median 1.250 p99 4.000 worst 4.000 frame 2\n");

    std::ostringstream empty;
    FrameTimes().write(empty);
    EXPECT_EQ(empty.str(), "frames 0\n"
                           "step median 0.000 p99 0.000 worst 0.000 frame 0\n"
                           "draw median 0.000 p99 0.000 worst 0.000 frame 0\n"
                           "total median 0.000 p99 0.000 worst 0.000 frame 0\n");
}

TEST(FramePacer, StepsWhatTheClockOwesAndDropsALongBacklog) {
    constexpr double kFrame = 0.25; // exact in binary, so the sums below are exact too
    FramePacer pacer(kFrame, 4);
    pacer.start(10.0);
    struct Case {
        double now;
        int due;
        double untilNext;
    };
    const Case cases[] = {
        {10.1, 0, 0.15},                   // early: nothing due, wait for the rest
        {10.25, 1, 0.25},                  // exactly due
        {10.25, 0, 0.25},                  // asked again at once: already taken
        {11.0, 3, 0.25},                   // three behind
        {11.3, 1, 0.2},   {20.0, 4, 0.25}, // far behind: a few, then counted again from now
        {20.2, 0, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(pacer.takeDue(c.now), c.due);
        EXPECT_NEAR(pacer.untilNext(c.now), c.untilNext, 1e-9);
    }
}

TEST(FramePacer, StepsNothingInTheBackgroundAndNoBurstAfterIt) {
    constexpr double kFrame = 0.25;
    FramePacer pacer(kFrame, 4);
    pacer.start(10.0);
    struct Case {
        double now;
        bool animating;
        int due;
    };
    const Case cases[] = {
        {10.25, true, 1}, {10.6, false, 0}, // in the background: nothing is owed however long it lasts
        {12.0, false, 0}, {12.1, true, 0},  // back: the first frame comes one interval after the last look
        {12.25, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(pacer.takeDue(c.now, c.animating), c.due);
    }
}

} // namespace
