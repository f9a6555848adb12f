/*
 * Checks the calls that the game sends to its host, by comparing the recorded lines with the
 * class, method, signature and argument expected. Requests run once against a host that has the
 * methods and once after registerDesktopHost(true), where each lookup is recorded as missing. The
 * analytics wrappers differ from the plain requests in that they also log a failed lookup
 * themselves. The button sound is checked here too, through the audio effect lines.
 */
#include "tests/support/game/GameFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Effects.h"
#include "shell/DesktopHost.h"
#include "shell/GoogleAnalytics.h"
#include "shell/HostClasses.h"
#include "shell/PlayClick.h"
#include "shell/demoClass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// JNI notation for a method that takes one String and returns nothing. It has to match the host's
// declaration exactly, since the lookup is by name and signature.
constexpr const char* kStringSignature = "(Ljava/lang/String;)V";

class BridgeTest : public GameFixture {};

// One request and the host call it should turn into. The name becomes the suffix of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct RequestCase {
    const char* name;
    std::function<void()> request;
    std::string classPath;
    std::string method;
    std::string signature;
    std::string argument;
};

class HostRequestTest : public BridgeTest, public ::testing::WithParamInterface<RequestCase> {};

// Comparing the whole record, not searching it, also rules out a second call or an extra log line.
TEST_P(HostRequestTest, RequestReachesHostMethod) {
    const RequestCase& c = GetParam();
    c.request();
    EXPECT_EQ(allLines(), std::vector<std::string>{hostLine(c.classPath, c.method, c.signature, c.argument)});
}

TEST_P(HostRequestTest, MissingHostMethodCostsNoLogLine) {
    const RequestCase& c = GetParam();
    // Registers the host again without its methods, so the same request now fails at the lookup.
    // The expected line carries no argument, because the call itself is never made.
    registerDesktopHost(true);
    c.request();
    // The JNI layer records the failed lookup; the bridge itself adds nothing.
    EXPECT_EQ(allLines(),
              std::vector<std::string>{hostLine(c.classPath, c.method, c.signature) + " missing"});
}

// The two popup cases show that the flag is not passed on as an argument: true and false pick two
// different host methods.
INSTANTIATE_TEST_SUITE_P(
    Requests, HostRequestTest,
    ::testing::Values(RequestCase{"showMore", demoClass::ZemPromotion_ShowMoreButton, host::kMainActivity,
                                  "showMore", host::kMainActivitySignature, ""},
                      RequestCase{"hideMore", demoClass::ZemPromotion_HideMoreButton, host::kMainActivity,
                                  "hideMore", host::kMainActivitySignature, ""},
                      RequestCase{"popupTrue", [] { demoClass::ZemPromotion_ShowHomeScreenPopup(true); },
                                  host::kMainActivity, "mainScreenTrue", host::kMainActivitySignature, ""},
                      RequestCase{"popupFalse", [] { demoClass::ZemPromotion_ShowHomeScreenPopup(false); },
                                  host::kMainActivity, "mainScreenFalse", host::kMainActivitySignature, ""},
                      RequestCase{"fullScreenAd", demoClass::ShowFullScreenAd, host::kActivityClass,
                                  "showInterstitialAd", "()V", ""},
                      RequestCase{"shareSheet", demoClass::Open_Share_Sheet, host::kBridgeClass,
                                  "SaveImageAndroidJNI", kStringSignature, "Image_Save.png"}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// Only sendScreen logs a "called" line, and it does so before the host call. Setting the tracker
// leaves just the call.
TEST_F(BridgeTest, ScreenViewLogsCalledThenReachesAnalytics) {
    GoogleAnalytics::sendScreen("Mirevale_HelloWorld");
    GoogleAnalytics::setTrackerWithTrackingId("AB-12345678-9");

    std::vector<std::string> expected = {
        "plog debug GoogleAnalyticsJni called",
        screenViewLine("Mirevale_HelloWorld"),
        hostLine(host::kAnalyticsClass, "setTrackerWithTrackingId", kStringSignature, "AB-12345678-9"),
    };
    EXPECT_EQ(allLines(), expected);
}

// The "called" line appears even though the lookup then fails. Each wrapper adds its own failure
// line, naming the method, right after the missing lookup.
TEST_F(BridgeTest, MissingAnalyticsCostsOneLogLinePerCall) {
    registerDesktopHost(true);
    GoogleAnalytics::sendScreen("Mirevale_HelloWorld");
    GoogleAnalytics::setTrackerWithTrackingId(host::kTrackingId);

    std::vector<std::string> expected = {
        "plog debug GoogleAnalyticsJni called",
        hostLine(host::kAnalyticsClass, "sendScreen", kStringSignature) + " missing",
        "plog debug GoogleAnalyticsJni Failed to find static method of sendScreen",
        hostLine(host::kAnalyticsClass, "setTrackerWithTrackingId", kStringSignature) + " missing",
        "plog debug GoogleAnalyticsJni Failed to find static method of setTrackerWithTrackingId",
    };
    EXPECT_EQ(allLines(), expected);
}

TEST_F(BridgeTest, PlayClickPlaysButtonSoundOnce) {
    play_click(engine::AudioEngine::instance());
    std::vector<std::string> effects = lines(engine::EffectKind::Effect);
    // Stops the test here if nothing was played, since the next line reads the first element.
    ASSERT_EQ(effects.size(), 1u);
    // With a start position of 0, rfind tests only whether the line begins with this text; the
    // playback values after the file name are left open.
    EXPECT_EQ(effects[0].rfind("audio effect \"Btn Press.mp3\" ", 0), 0u) << effects[0];
}

} // namespace
