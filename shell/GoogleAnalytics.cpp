/*
 * Passes the tracker identifier and screen views to the host's analytics class, both through one
 * helper that finds a static method by name and signature and calls it with a single string.
 */
#include "shell/GoogleAnalytics.h"

#include "engine/base/Log.h"
#include "engine/jni/Jni.h"
#include "shell/HostClasses.h"

namespace {

constexpr const char* kTag = "GoogleAnalyticsJni";
constexpr const char* kStringSignature = "(Ljava/lang/String;)V";

// One static call on the analytics class; a missing method is logged, not fatal.
void callAnalytics(const char* method, const std::string& argument) {
    // The result is tested before use because a host package may lack the method.
    auto found = engine::Jni::findStaticMethod(host::kAnalyticsClass, method, kStringSignature);
    if (!found) {
        engine::platformLog(engine::LogPriority::Debug, kTag, "Failed to find static method of %s", method);
        return;
    }
    found->call(argument);
}

} // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    callAnalytics("setTrackerWithTrackingId", trackingId);
}

void GoogleAnalytics::sendScreen(const std::string& screenName) {
    // Written before the lookup, so the line appears even when the host has no "sendScreen".
    engine::platformLog(engine::LogPriority::Debug, kTag, "called");
    callAnalytics("sendScreen", screenName);
}
