/*
 * Checks on which frame timers fire and what happens when they are added, removed or overtaken by
 * changes to the scene tree. Timers are scheduled on nodes under a key, and frames are then
 * stepped by number, so due times can be compared exactly: at 60 frames a second, an interval of
 * 2.8 seconds is 168 frames. Timers advance while their node is in the running tree and the
 * director is not paused, and are lost when the node leaves that tree.
 */
#include "tests/support/engine/CoreTestNodes.h"
#include "tests/support/engine/EngineFixture.h"

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"

#include <gtest/gtest.h>

#include <vector>

using coretest::Life;
using engine::Director;
using engine::Node;

namespace {

// A running scene with one node on it; `calls` records the frame number of every call of the timer under
// test.
class SchedulerTest : public enginetest::EngineFixture {
protected:
    // The base set-up has to come first, since the scene is run on the director it prepares.
    void SetUp() override {
        EngineFixture::SetUp();
        scene = coretest::runEmptyScene();
        node = scene->addChild(std::make_unique<Node>());
    }
    // Adds one because the frame count goes up after the timers, so the first frame is recorded as
    // 1. The function holds the fixture itself and may not be called after the test ends.
    std::function<void(float)> recorder() {
        return [this](float) { calls.push_back(Director::instance().getFrameCount() + 1); };
    }

    // Neither pointer owns its object: the director holds the scene and the scene holds the node.
    engine::Scene* scene = nullptr;
    Node* node = nullptr;
    std::vector<std::uint64_t> calls;
};

TEST_F(SchedulerTest, EveryFrameTimerGetsTheFrameInterval) {
    std::vector<float> dts;
    node->schedule("tick", [&](float dt) { dts.push_back(dt); });
    frames(3);
    ASSERT_EQ(dts.size(), 3u);
    for (float dt : dts)
        EXPECT_FLOAT_EQ(dt, 1.0f / 60);
}

// 10800 frames are 180 seconds. Adding up a rounded 1/60 each frame could slip a call to a
// neighbouring frame in so long a run, so the last call must still land exactly on frame 10800.
TEST_F(SchedulerTest, OneSecondTimerFiresOnWholeFramesWithoutDrift) {
    float lastDt = 0;
    node->schedule(
        "second",
        [&](float dt) {
            calls.push_back(Director::instance().getFrameCount() + 1);
            lastDt = dt;
        },
        1.0f);
    frames(10800);
    ASSERT_EQ(calls.size(), 180u);
    EXPECT_EQ(calls[0], 60u);
    EXPECT_EQ(calls[1], 120u);
    EXPECT_EQ(calls.back(), 10800u);
    EXPECT_NEAR(lastDt, 1.0f, 1e-5);
}

struct IntervalCase {
    float interval;
    std::uint64_t first;
    std::uint64_t second;
};

class SchedulerIntervalTest : public SchedulerTest, public ::testing::WithParamInterface<IntervalCase> {};

// An interval shorter than a frame still gives one call a frame. As a float, 0.1 is slightly more
// than six frames of 1/60, yet the call belongs on frame 6, so the due time has to allow for
// rounding.
TEST_P(SchedulerIntervalTest, FirstTwoCallsLandOnTheWholeFrame) {
    node->schedule("t", recorder(), GetParam().interval);
    frames(static_cast<int>(GetParam().second));
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], GetParam().first);
    EXPECT_EQ(calls[1], GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Intervals, SchedulerIntervalTest,
                         ::testing::Values(IntervalCase{0.0f, 1, 2}, IntervalCase{0.001f, 1, 2},
                                           IntervalCase{1.0f / 60, 1, 2}, IntervalCase{0.1f, 6, 12},
                                           IntervalCase{0.5f, 30, 60}, IntervalCase{2.5f, 150, 300}));

TEST_F(SchedulerTest, OnceTimerFiresOnceOnItsFrame) {
    frames(7);
    node->scheduleOnce("refill", recorder(), 2.8f);
    frames(400);
    // The delay counts from the moment of scheduling: 7 frames had passed and 2.8 seconds are 168
    // more, so frame 175.
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{7 + 168}));
    EXPECT_FALSE(node->isScheduled("refill"));
}

TEST_F(SchedulerTest, SchedulingAPendingKeyAgainKeepsItsDueTime) {
    node->scheduleOnce("refill", recorder(), 2.8f);
    frames(120);
    // The key is still pending at frame 120, so this request is ignored, callback and delay alike.
    // Had it restarted the delay, the call would come at 288.
    node->scheduleOnce(
        "refill", [](float) { FAIL() << "the second request must not replace the first"; }, 2.8f);
    frames(100);
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{168}));

    std::vector<std::uint64_t> repeats;
    node->schedule(
        "second", [&](float) { repeats.push_back(Director::instance().getFrameCount() + 1); }, 1.0f);
    frames(30);
    node->schedule(
        "second", [](float) {}, 1.0f);
    frames(30);
    // Scheduled after 220 frames and due 60 later, at 280. The request at frame 250 changes
    // neither the callback nor the due time.
    EXPECT_EQ(repeats, (std::vector<std::uint64_t>{280}));
}

TEST_F(SchedulerTest, OnceTimerMayScheduleItselfAgain) {
    std::function<void(float)> again = [&](float) {
        calls.push_back(Director::instance().getFrameCount() + 1);
        // Works because a one-shot timer gives up its key before its callback runs; otherwise the
        // rule for pending keys would ignore the new request and the chain would end after one
        // call.
        if (calls.size() < 3)
            node->scheduleOnce("again", again, 0.5f);
    };
    node->scheduleOnce("again", again, 0.5f);
    frames(200);
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{30, 60, 90}));
}

TEST_F(SchedulerTest, UnscheduleOneOrAll) {
    int a = 0, b = 0, c = 0;
    node->schedule("a", [&](float) { ++a; });
    node->schedule("b", [&](float) { ++b; });
    node->scheduleOnce(
        "c", [&](float) { ++c; }, 0.1f);
    // Timer c is due on frame 6, and unscheduleAll comes after four frames, so it must not have
    // run at all.
    frames(2);
    node->unschedule("a");
    // Removing a key that was never scheduled has no effect and leaves the other timers alone.
    node->unschedule("missing");
    frames(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    EXPECT_TRUE(node->isScheduled("b"));
    node->unscheduleAll();
    frames(10);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(node->isScheduled("c"));
}

TEST_F(SchedulerTest, UpdateScheduleCallsUpdate) {
    struct Updating : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto* updating = scene->addChild(std::make_unique<Updating>());
    updating->scheduleUpdate();
    frames(3);
    // The node stays in the scene, so the count of 3 shows that update stops through unscheduling
    // alone.
    updating->unscheduleUpdate();
    frames(3);
    EXPECT_EQ(updating->updates, 3);
}

TEST_F(SchedulerTest, TimersChangedDuringATickTakeEffectAsPromised) {
    Node* other = scene->addChild(std::make_unique<Node>());
    int added = 0, removedLater = 0, self = 0;
    // Runs first: removes a timer due later in the same frame, adds one, and removes itself.
    node->schedule("first", [&](float) {
        ++self;
        other->unschedule("later");
        other->schedule("added", [&](float) { ++added; });
        node->unschedule("first");
    });
    other->schedule("later", [&](float) { ++removedLater; });
    // All timers here are due in this frame, and "first" runs before "later" because it was
    // scheduled earlier. The removal must therefore also reach a timer whose turn is still to come
    // in the tick under way.
    frames(1);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(removedLater, 0) << "removed timers are never called again";
    EXPECT_EQ(added, 0) << "timers added during a tick start on the next frame";
    frames(2);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(added, 2);
}

TEST_F(SchedulerTest, OnlyTargetsInTheRunningTreeTick) {
    auto loose = std::make_unique<Node>();
    Node* raw = loose.get();
    // The node is outside the tree, so the timer is kept but its delay does not run.
    raw->scheduleOnce("later", recorder(), 0.5f);
    frames(100);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(raw->isScheduled("later"));
    scene->addChild(std::move(loose));
    frames(100);
    // The 100 frames spent outside do not count: 0.5 seconds are 30 frames from entering, so 100 +
    // 30 = 130.
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{130})) << "counts from entering";
}

TEST_F(SchedulerTest, TargetRemovedFromTheTreeLosesItsTimers) {
    node->schedule("tick", recorder());
    frames(2);
    // The returned pointer keeps the node alive, so it can still be asked about its timers and be
    // added again.
    std::unique_ptr<Node> owned = scene->detachChild(node);
    EXPECT_FALSE(node->isScheduled("tick"));
    scene->addChild(std::move(owned));
    frames(2);
    // Coming back into the tree does not bring the timer back; whoever adds the node again has to
    // schedule again.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SchedulerTest, PausedDirectorHoldsEveryTimer) {
    node->scheduleOnce("step", recorder(), 2.5f);
    frames(60);
    Director::instance().pause();
    frames(120);
    EXPECT_TRUE(calls.empty());
    Director::instance().resume();
    frames(200);
    // Paused frames are counted by the director but not by the timer: 60 frames before the pause
    // and 90 after it make 2.5 seconds, so the call comes on frame 150 + 120 = 270.
    EXPECT_EQ(calls, (std::vector<std::uint64_t>{150 + 120}));
}

TEST_F(SchedulerTest, TimerThatRemovesItsOwnTargetIsSafe) {
    auto life = std::make_shared<Life>();
    Node* doomed = scene->addChild(coretest::probe(life));
    int calls = 0;
    doomed->schedule("die", [&, doomed](float) {
        ++calls;
        // The callback goes on using its node after this, which works because a removed node is
        // freed at the end of the frame. Its timers are gone at once.
        doomed->removeFromParent();
        EXPECT_FALSE(life->destroyed) << "still alive until the end of the frame";
        EXPECT_FALSE(doomed->isScheduled("die"));
    });
    frames(1);
    EXPECT_TRUE(life->destroyed);
    frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, TimerThatRemovesAnotherTimedNodeStopsItAtOnce) {
    auto life = std::make_shared<Life>();
    Node* victim = scene->addChild(coretest::probe(life));
    Node* grandchild = victim->addChild(std::make_unique<Node>());
    int victimCalls = 0;
    // Scheduled before the victim's timers, so it runs ahead of them in the first frame. Both have
    // to stop in that same tick, the grandchild's too, although it was removed only through its
    // parent.
    node->schedule("kill", [&](float) {
        victim->removeFromParent();
        node->unschedule("kill");
    });
    victim->schedule("tick", [&](float) { ++victimCalls; });
    grandchild->schedule("tick", [&](float) { ++victimCalls; });
    frames(3);
    EXPECT_EQ(victimCalls, 0);
    EXPECT_TRUE(life->destroyed);
}

TEST_F(SchedulerTest, TimerThatReplacesTheSceneHandsOverNextFrame) {
    auto life = std::make_shared<Life>();
    scene->addChild(coretest::probe(life));
    int oldCalls = 0;
    node->schedule("leave", [&](float) {
        ++oldCalls;
        Director::instance().replaceScene(coretest::namedScene("Next"));
    });
    frames(1);
    // The request made during the tick does not touch the running scene in that frame, so the old
    // scene finishes it.
    EXPECT_EQ(Director::instance().getRunningScene(), scene);
    EXPECT_EQ(oldCalls, 1);
    frames(1);
    EXPECT_NE(Director::instance().getRunningScene(), scene);
    // The switch comes before the timers in a step, so the old scene gets no second call in the
    // frame in which it leaves.
    EXPECT_EQ(oldCalls, 1) << "the old scene's timers stopped at its exit";
    EXPECT_TRUE(life->destroyed) << "the old scene went at the end of the switch frame";
    EXPECT_TRUE(hasLine("scene Next"));
}

} // namespace
