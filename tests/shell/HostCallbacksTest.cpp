/*
 * Checks the notices that the host sends into the game, both called directly and posted from other
 * threads. A posted callback waits in the director's bounded queue and takes effect on the thread
 * that runs the frames. The tests therefore post, join the posting threads, run frames and then
 * look at the records, ScalePixels and the store. The later tests press on this path with posts
 * during frames, a race to create the director, and a flood.
 */
#include "tests/support/game/GameFixture.h"

#include "engine/base/Effects.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "shell/GameState.h"
#include "shell/HostCallbacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

class HostCallbacksTest : public GameFixture {};

TEST_F(HostCallbacksTest, ShareDoneOnlyLogs) {
    HostCallbacks::saveShareCallback();
    EXPECT_EQ(allLines(), std::vector<std::string>{"log Sharing Done"});
}

// The first notice sets the flag and the second clears it, each with a box, a write and a flush.
TEST_F(HostCallbacksTest, AdNoticesShowBoxesAndLeaveFlagAtLastNotice) {
    HostCallbacks::isAdColonyAdAvailable();
    EXPECT_TRUE(engine::Store::instance().getBool("isAdColonyAdAvailable", false));
    HostCallbacks::AdColonyVideoShown();

    std::vector<std::string> expected = {
        "box AdColony ad Available | AdColony ad Available",
        "store set isAdColonyAdAvailable true",
        "store flush",
        "box AdColony Video Compelte | AdColony Video Compelte",
        "store set isAdColonyAdAvailable false",
        "store flush",
    };
    EXPECT_EQ(allLines(), expected);
    // Dropping the instance makes the next read come from what was flushed. The default of true is
    // the opposite of the expected value, so a key that was never saved would fail.
    engine::Store::resetInstance();
    EXPECT_FALSE(engine::Store::instance().getBool("isAdColonyAdAvailable", true));
}

// The join guarantees that all four posts have been made before the first checks, so the empty
// record shows that they are waiting and not that they are late.
TEST_F(HostCallbacksTest, CallbacksFromAnotherThreadTakeEffectOnlyAtNextFrame) {
    launchApp();
    frames(1);
    clearEffects();

    std::thread host([] {
        HostCallbacks::postScaleMyView(std::string("90"));
        HostCallbacks::postSaveShareCallback();
        HostCallbacks::postIsAdColonyAdAvailable();
        HostCallbacks::postAdColonyVideoShown();
    });
    host.join();

    EXPECT_EQ(allLines(), std::vector<std::string>{});
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_EQ(engine::Store::instance().getFloat("Scale_Ratio"), 1.0f);

    // One frame handles all four in posting order: the ad flag ends as false because the "shown"
    // notice came last. The ratio is stored in this frame, while the scale needs the following
    // half second.
    frames(1);
    EXPECT_EQ(ScalePixels, 90.0f);
    EXPECT_EQ(engine::Store::instance().getFloat("Scale_Ratio"), bannerSqueeze(90));
    EXPECT_TRUE(hasLine("log 90 View Scale"));
    EXPECT_TRUE(hasLine("log Sharing Done"));
    EXPECT_TRUE(hasLine("box AdColony Video Compelte | AdColony Video Compelte"));
    EXPECT_FALSE(engine::Store::instance().getBool("isAdColonyAdAvailable", true));
    seconds(0.6);
    EXPECT_EQ(running()->getScaleY(), bannerSqueeze(90));
}

// Posts arrive while up to fifty frames are running. The frame after the join picks up whatever
// came too late for them, and the exact count catches a lost callback as well as a repeated one.
TEST_F(HostCallbacksTest, CallbacksPostedWhileFramesRunAreEachHandledOnce) {
    launchApp();
    clearEffects();
    constexpr int kCallbacks = 200;

    std::thread host([] {
        for (int i = 0; i < kCallbacks; ++i)
            HostCallbacks::postSaveShareCallback();
    });
    for (int i = 0; i < 50; ++i)
        frames(1);
    host.join();
    frames(1);

    EXPECT_EQ(countLines("log Sharing Done"), kCallbacks);
}

TEST_F(HostCallbacksTest, FirstCallbacksFromSeveralThreadsAtOnceAreAllKept) {
    // The host may call before anything made the director: the threads race to create it.
    constexpr int kThreads = 8, kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        // Each round starts without a director, so the race to create it is run forty times and
        // not just once.
        engine::Director::resetInstance();
        clearEffects();
        // Start signal: the threads spin until it is set, so that their first posts come as close
        // together as possible.
        std::atomic<bool> go{false};
        std::vector<std::thread> hosts;
        for (int t = 0; t < kThreads; ++t) {
            hosts.emplace_back([&go] {
                while (!go.load())
                    std::this_thread::yield();
                HostCallbacks::postSaveShareCallback();
            });
        }
        go.store(true);
        for (std::thread& host : hosts)
            host.join();
        // Had two directors been created, posts held by the losing one would not show up in this
        // frame and the count would fall below eight.
        frames(1);
        ASSERT_EQ(countLines("log Sharing Done"), kThreads) << "round " << round;
    }
}

// Three threads make 60002 posts while the main thread runs frames. Work per frame and queue
// length have to stay within the director's limits, and the state at the end has to be that of
// each thread's last post.
TEST_F(HostCallbacksTest, FloodFromThreeThreadsStaysBoundedAndEndsInTheLastCallbacksState) {
    launchApp();
    frames(1);
    clearEffects();
    constexpr int kCalls = 20000;
    std::atomic<int> hostsLeft{3};
    std::vector<std::thread> hosts;
    hosts.emplace_back([&] {
        // Reports run through 10, 20 and so on up to 90 and start again, so neighbouring ones
        // always differ. The closing 80 occurs in the cycle too, so only the order of handling
        // makes it the last.
        for (int i = 0; i < kCalls; ++i)
            HostCallbacks::postScaleMyView(std::to_string(10 + (i % 9) * 10));
        HostCallbacks::postScaleMyView("80");
        --hostsLeft;
    });
    hosts.emplace_back([&] {
        // Even rounds report an ad as available and odd ones as shown. The loop ends on shown, so
        // the extra post after it flips the flag to true.
        for (int i = 0; i < kCalls; ++i)
            i % 2 ? HostCallbacks::postAdColonyVideoShown() : HostCallbacks::postIsAdColonyAdAvailable();
        HostCallbacks::postIsAdColonyAdAvailable();
        --hostsLeft;
    });
    hosts.emplace_back([&] {
        for (int i = 0; i < kCalls; ++i)
            HostCallbacks::postSaveShareCallback();
        --hostsLeft;
    });

    const auto& queue = engine::Director::instance().getBoundedQueue();
    auto frameChecked = [&] {
        // An index and not an iterator, because the frame appends to the records. Only lines from
        // this frame are counted below.
        const std::size_t before = m_recorder.records().size();
        frames(1);
        const auto& records = m_recorder.records();
        std::size_t callbacks = 0, flushes = 0;
        for (std::size_t i = before; i < records.size(); ++i) {
            const std::string line = records[i].line();
            // Each handled callback leaves exactly one of these lines, so counting them counts
            // callbacks.
            callbacks +=
                line.ends_with(" View Scale") || line == "log Sharing Done" || line.starts_with("box ");
            flushes += line == "store flush";
        }
        EXPECT_LE(callbacks, engine::Director::kBoundedPerFrame);
        // Called directly, each ad notice flushes on its own; under the flood all writes of a
        // frame have to share one flush.
        EXPECT_LE(flushes, 1u);
        EXPECT_LE(queue.size(), engine::Director::kBoundedCapacity);
    };
    int floodFrames = 0;
    // A failed check ends the loop early, but the threads are still joined below, as destroying a
    // running std::thread would end the program.
    while (hostsLeft.load() > 0 && !HasFailure()) {
        frameChecked();
        ++floodFrames;
    }
    for (std::thread& host : hosts)
        host.join();
    // With no more posts coming in, five frames have to be enough to empty the queue.
    for (int i = 0; i < 5 && !queue.empty(); ++i)
        frameChecked();
    EXPECT_TRUE(queue.empty()) << "after " << floodFrames << " frames of flood";

    EXPECT_EQ(ScalePixels, 80.0f);
    const std::vector<std::string> logs = lines(engine::EffectKind::Log);
    // Searches from the back for the last report handled, since share notices may have been logged
    // after it.
    const auto lastReport = std::find_if(
        logs.rbegin(), logs.rend(), [](const std::string& line) { return line.ends_with(" View Scale"); });
    ASSERT_NE(lastReport, logs.rend());
    EXPECT_EQ(*lastReport, "log 80 View Scale");
    EXPECT_EQ(engine::Store::instance().getFloat("Scale_Ratio"), bannerSqueeze(80));
    EXPECT_TRUE(engine::Store::instance().getBool("isAdColonyAdAvailable", false));
    engine::Store::resetInstance();
    EXPECT_TRUE(engine::Store::instance().getBool("isAdColonyAdAvailable", false)) << "flushed";
    seconds(0.6);
    EXPECT_EQ(running()->getScaleY(), bannerSqueeze(80));
}

} // namespace
