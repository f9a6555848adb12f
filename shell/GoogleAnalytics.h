#pragma once
#include <string>

// The host's analytics, reached through the JNI layer. Static only.
class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;
    // Hands the tracker its identifier; a missing host method costs one platform log line.
    static void setTrackerWithTrackingId(const std::string& trackingId);
    // Logs "called", then sends one screen view; a missing host method costs one more log line.
    static void sendScreen(const std::string& screenName);
};
