/*
 * Turns engine calls into effect records and compares their transcript lines, mostly through the
 * lines the fixture collects. The first test builds records by hand and pins the line format; the
 * later ones go through the logging, message box and notification calls that emit them. Observers,
 * threads and callbacks that change the observer list during a post are covered as well. The last
 * two tests check that an Application launches once and that only one may be alive.
 */
#include "tests/support/engine/EngineFixture.h"

#include "engine/base/Application.h"
#include "engine/base/Effects.h"
#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/base/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using engine::EffectKind;
using engine::EffectRecord;

namespace {

class EffectsTest : public enginetest::EngineFixture {};

// Starts from default fields, so a case sets just what its line needs and stale values from an
// earlier kind cannot leak in.
EffectRecord record(EffectKind kind) {
    EffectRecord r;
    r.kind = kind;
    return r;
}

TEST_F(EffectsTest, EveryKindHasItsTranscriptLine) {
    std::vector<std::pair<EffectRecord, std::string>> cases;
    // The record is taken by value, so the caller can change r afterwards and add it again as the
    // next case.
    auto add = [&](EffectRecord r, std::string line) { cases.emplace_back(std::move(r), std::move(line)); };

    EffectRecord r = record(EffectKind::Log);
    r.text = "width : 1024.000000";
    add(r, "log width : 1024.000000");
    r = record(EffectKind::PlatformLog);
    // The priority is a plain number in the record: 3 is written as "debug" and, below, 6 as
    // "error".
    r.priority = 3, r.tag = "GoogleAnalyticsJni", r.text = "called";
    add(r, "plog debug GoogleAnalyticsJni called");
    // The tag is still set from the case before; only the priority and the text change.
    r.priority = 6, r.text = "Failed to find static method of sendScreen";
    add(r, "plog error GoogleAnalyticsJni Failed to find static method of sendScreen");
    r = record(EffectKind::Host);
    r.classPath = "com/corbelt/mirevale/mirevale", r.method = "showMore",
    r.signature = "()Lcom/corbelt/mirevale/mirevale;";
    add(r, "host com/corbelt/mirevale/mirevale showMore ()Lcom/corbelt/mirevale/mirevale;");
    // The same call with this flag set gains the word "missing" at the end of its line.
    r.missing = true;
    add(r, "host com/corbelt/mirevale/mirevale showMore ()Lcom/corbelt/mirevale/mirevale; missing");
    r = record(EffectKind::Host);
    r.classPath = "com/x/GoogleAnalytics", r.method = "sendScreen", r.signature = "(Ljava/lang/String;)V";
    // The argument has its own flag; the host records above leave it unset and their lines end at
    // the signature.
    r.hasArg = true, r.arg = "Mirevale_HelloWorld";
    add(r, "host com/x/GoogleAnalytics sendScreen (Ljava/lang/String;)V Mirevale_HelloWorld");
    r = record(EffectKind::Music);
    r.file = "HiddenMainScreen.mp3", r.loop = true;
    add(r, "audio music \"HiddenMainScreen.mp3\" loop");
    r.loop = false;
    add(r, "audio music \"HiddenMainScreen.mp3\" once");
    r = record(EffectKind::Effect);
    r.file = "Btn Press.mp3", r.id = 3;
    add(r, "audio effect \"Btn Press.mp3\" 3");
    r = record(EffectKind::StopEffect);
    r.id = 12;
    add(r, "audio stop 12");
    // These values are exact in binary, and %g drops trailing zeros: 10.0f gives "10" and 0.5f
    // gives "0.5".
    for (float v : {10.0f, 5.0f, 0.0f, 0.5f}) {
        r = record(EffectKind::MusicVolume);
        r.value = v;
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        add(r, std::string("audio music-volume ") + text);
        r.kind = EffectKind::EffectVolume;
        add(r, std::string("audio effect-volume ") + text);
    }
    r = record(EffectKind::StoreSet);
    r.tag = "Scale_Ratio", r.text = "0.91";
    add(r, "store set Scale_Ratio 0.91");
    add(record(EffectKind::StoreFlush), "store flush");
    r = record(EffectKind::StoreFlush);
    // A flush record without text stands for success; with text, the line turns into a failure and
    // the text is the reason.
    r.text = "cannot rename the temporary file: No space left on device";
    add(r, "store flush failed: cannot rename the temporary file: No space left on device");
    r = record(EffectKind::MessageBox);
    r.tag = "AdColony ad Available", r.text = "AdColony ad Available";
    add(r, "box AdColony ad Available | AdColony ad Available");
    r = record(EffectKind::Notify);
    r.text = "event_come_to_foreground";
    add(r, "notify event_come_to_foreground");
    r = record(EffectKind::Scene);
    r.text = "Hidden_level7";
    add(r, "scene Hidden_level7");

    for (const auto& [rec, line] : cases)
        EXPECT_EQ(rec.line(), line);
}

TEST_F(EffectsTest, LogsFormatOneRecordPerCall) {
    engine::log("width : %f", 1024.0f);
    // The width of 3 pads 5.0 to "  5", and the zero precision rounds 700.4 to 700.
    engine::log("--->  X : %3.0f  Y : %3.0f", 5.0, 700.4);
    engine::platformLog(engine::LogPriority::Debug, "GoogleAnalyticsJni", "called");
    engine::platformLog(engine::LogPriority::Warn, "T", "%d left", 3);
    // Long enough to overrun a small fixed buffer; the "!" after it shows that the end of the line
    // is not cut off.
    const std::string longText(3000, 'x');
    engine::log("%s!", longText.c_str());
    const auto all = allLines();
    // An assertion, not an expectation, because the indexing below would read past the end of a
    // shorter list.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], "log width : 1024.000000");
    EXPECT_EQ(all[1], "log --->  X :   5  Y : 700");
    EXPECT_EQ(all[2], "plog debug GoogleAnalyticsJni called");
    EXPECT_EQ(all[3], "plog warn T 3 left");
    EXPECT_EQ(all[4], "log " + longText + "!");
}

TEST_F(EffectsTest, EchoCopiesLogLinesToStandardError) {
    ::testing::internal::CaptureStderr();
    // Logged before the echo is switched on, so it must be missing from the captured output.
    engine::log("quiet");
    engine::setLogEcho(true);
    engine::log("width : %f", 1.5);
    engine::platformLog(engine::LogPriority::Debug, "GoogleAnalyticsJni", "called");
    engine::setLogEcho(false);
    engine::log("quiet again");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "log width : 1.500000\nplog debug GoogleAnalyticsJni called\n");
    // The echo only adds a copy: the two quiet lines are recorded along with the two echoed ones.
    EXPECT_EQ(allLines().size(), 4u);
}

TEST_F(EffectsTest, ObserversGetEveryRecordInOrderUntilRemoved) {
    struct Echo : engine::EffectObserver {
        std::vector<std::string> seen;
        void onEffect(const EffectRecord& r) override { seen.push_back(r.line()); }
    };
    // Registered by address and living on the stack, so it has to be removed before the test
    // returns.
    Echo second;
    engine::Effects::addObserver(&second);
    engine::log("one");
    engine::Effects::removeObserver(&second);
    engine::log("two");
    EXPECT_EQ(second.seen, (std::vector<std::string>{"log one"}));
    EXPECT_EQ(allLines(), (std::vector<std::string>{"log one", "log two"}));
}

TEST_F(EffectsTest, RecordsFromManyThreadsArriveWhole) {
    std::vector<std::thread> threads;
    // Four threads with 200 records each give the 800 lines expected below.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                engine::log("thread %d record %d", t, i);
        });
    // Joining first means that every record has been emitted before the lines are read.
    for (auto& thread : threads)
        thread.join();
    const auto all = allLines();
    ASSERT_EQ(all.size(), 800u);
    // Record 199 is the last one of each thread; finding it once shows that it was neither lost,
    // doubled nor mixed with another thread's text.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(countLines("log thread " + std::to_string(t) + " record 199"), 1);
}

TEST_F(EffectsTest, MessageBoxEmitsTitleAndText) {
    engine::showMessageBox("AdColony Video Compelte", "AdColony Video Compelte");
    // The arguments are text first and title second, while the line puts the title first.
    // Different words are needed to see the swap.
    engine::showMessageBox("text", "title");
    EXPECT_EQ(allLines(), (std::vector<std::string>{"box AdColony Video Compelte | AdColony Video Compelte",
                                                    "box title | text"}));
}

TEST_F(EffectsTest, NotificationEmitsThenCallsItsObservers) {
    auto& center = engine::NotificationCenter::instance();
    std::vector<std::string> calls;
    int other = 0;
    int later = -1;
    int first = center.addObserver("event_come_to_foreground", [&] {
        // The number of recorded lines goes into the call text: "first:1" means the notify line
        // was already there when the callback ran.
        calls.push_back("first:" + std::to_string(allLines().size()));
        // Added during the post: not called this time.
        later = center.addObserver("event_come_to_foreground", [&] { calls.push_back("later"); });
    });
    int selfRemoving = 0;
    // The callback captures the variable by reference, so it reads the id that is assigned here
    // once addObserver has returned.
    selfRemoving = center.addObserver("event_come_to_foreground", [&] {
        calls.push_back("self");
        // Removes the observer whose callback is running, so the post must cope with its list
        // shrinking under it.
        center.removeObserver(selfRemoving);
    });
    center.addObserver("other", [&] { ++other; });

    center.postNotification("event_come_to_foreground");
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "self"})) << "the effect comes first";
    EXPECT_EQ(allLines(), (std::vector<std::string>{"notify event_come_to_foreground"}));
    EXPECT_EQ(other, 0);

    calls.clear();
    // Without this the second post would run the first callback again and register yet another
    // "later" observer.
    center.removeObserver(first);
    center.postNotification("event_come_to_foreground");
    // The self-removing observer is gone since the first post, and the one added during that post
    // now takes its turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"later"}));
    center.removeObserver(later);
    // A name without observers still leaves its line in the transcript.
    center.postNotification("nobody");
    EXPECT_TRUE(hasLine("notify nobody"));
}

class CountingApp : public engine::Application {
public:
    int launches = 0;
    // Succeeds on the first call only, so a second launch would show both in the counter and in
    // the returned value.
    bool onLaunch() override { return ++launches == 1; }
    void onBackground() override {}
    void onForeground() override {}
};

TEST_F(EffectsTest, ApplicationIsOneInstanceThatLaunchesOnce) {
    EXPECT_EQ(engine::Application::instance(), nullptr);
    {
        // The inner scope ends the application's life, which lets the last check see the instance
        // pointer go back to null.
        CountingApp app;
        EXPECT_EQ(engine::Application::instance(), &app);
        EXPECT_FALSE(app.hasRun());
        EXPECT_TRUE(app.run());
        EXPECT_TRUE(app.run());
        EXPECT_TRUE(app.hasRun());
        EXPECT_EQ(app.launches, 1);
    }
    EXPECT_EQ(engine::Application::instance(), nullptr);
}

TEST(ApplicationDeathTest, SecondLiveInstanceAborts) {
    // This style runs the test binary afresh for the child process instead of continuing from a
    // plain fork, which matters once threads are involved.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, so the abort does not end the test run. The second
    // argument is matched against the child's standard error.
    EXPECT_DEATH(
        {
            CountingApp first;
            CountingApp second;
        },
        "second Application");
}

} // namespace
