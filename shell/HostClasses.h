#pragma once

// Class paths of the host classes the game calls; all but the main activity are build settings.
namespace host {
inline constexpr const char* kMainActivity = "com/corbelt/mirevale/mirevale";
inline constexpr const char* kMainActivitySignature = "()Lcom/corbelt/mirevale/mirevale;";
inline constexpr const char* kActivityClass = MIREVALE_ACTIVITY_CLASS;
inline constexpr const char* kBridgeClass = MIREVALE_BRIDGE_CLASS;
inline constexpr const char* kAnalyticsClass = MIREVALE_ANALYTICS_CLASS;
inline constexpr const char* kRendererClass = MIREVALE_RENDERER_CLASS;
inline constexpr const char* kTrackingId = MIREVALE_TRACKING_ID;
} // namespace host
