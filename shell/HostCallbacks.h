#pragma once
#include <string>

// The host's callbacks into the game. The plain ones run their effects at once and belong on the
// frame loop; the post ones may be called from any thread and queue the same callback for the start
// of the next frame. Under a flood they wait in the director's bounded queue: a frame runs at most
// Director::kBoundedPerFrame of them, and once Director::kBoundedCapacity wait, a new one drops the
// oldest waiting one of its kind (banner room, share done, ad notice), so the last of each kind runs.
class HostCallbacks {
public:
    HostCallbacks() = delete;
    // Logs "Sharing Done"; nothing else.
    static void saveShareCallback();
    // Message box "AdColony ad Available", then "isAdColonyAdAvailable" = true, flushed.
    static void isAdColonyAdAvailable();
    // Message box "AdColony Video Compelte", then "isAdColonyAdAvailable" = false, flushed.
    static void AdColonyVideoShown();

    // Thread-safe; the argument is copied before this returns.
    static void postScaleMyView(std::string percent);
    static void postSaveShareCallback();
    static void postIsAdColonyAdAvailable();
    static void postAdColonyVideoShown();
};
