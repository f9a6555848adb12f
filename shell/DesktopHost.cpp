/*
 * Fills or empties the in-process host registry from one table, which decides whether static
 * lookups through the JNI layer find a method or miss it. The same rows drive both adding and
 * removing, so the two directions cannot drift apart.
 */
#include "shell/DesktopHost.h"

#include "engine/jni/Jni.h"
#include "shell/HostClasses.h"

#include <array>

namespace {

struct HostMethodName {
    const char* classPath;
    const char* name;
    const char* signature;
};

constexpr const char* kStringSignature = "(Ljava/lang/String;)V";

// A row must match its caller's class path, name and signature exactly. The count is written out:
// one row too many fails to compile, one too few leaves a row of null pointers.
const std::array<HostMethodName, 9> kHostMethods = {{
    {host::kMainActivity, "showMore", host::kMainActivitySignature},
    {host::kMainActivity, "hideMore", host::kMainActivitySignature},
    {host::kMainActivity, "mainScreenTrue", host::kMainActivitySignature},
    {host::kMainActivity, "mainScreenFalse", host::kMainActivitySignature},
    {host::kMainActivity, "getInstance", host::kMainActivitySignature},
    {host::kActivityClass, "showInterstitialAd", "()V"},
    {host::kBridgeClass, "SaveImageAndroidJNI", kStringSignature},
    {host::kAnalyticsClass, "setTrackerWithTrackingId", kStringSignature},
    {host::kAnalyticsClass, "sendScreen", kStringSignature},
}};

} // namespace

void registerDesktopHost(bool missing) {
    auto& registry = engine::HostRegistry::instance();
    for (const HostMethodName& method : kHostMethods) {
        if (missing)
            registry.remove(method.classPath, method.name, method.signature);
        else
            registry.add(method.classPath, method.name, method.signature,
                         [](const std::optional<std::string>&) {});
    }
}
