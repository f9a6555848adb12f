#include "shell/HostCallbacks.h"

#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/director/Director.h"
#include "engine/store/Store.h"
#include "shell/BannerRoom.h"

#include <utility>

namespace {

// Groups of the frame loop's bounded queue: under a flood a callback may drop an older one of its group
// that is still waiting. The two ad notices write the same flag, so the later of either supersedes.
enum Group : int { kBannerRoom = 1, kShareDone, kAdNotice };

void adNotice(const char* text, bool available) {
    engine::showMessageBox(text, text);
    engine::Store::instance().setBool("isAdColonyAdAvailable", available);
    engine::Store::instance().flush();
}

} // namespace

void HostCallbacks::saveShareCallback() {
    engine::log("Sharing Done");
}

void HostCallbacks::isAdColonyAdAvailable() {
    adNotice("AdColony ad Available", true);
}

void HostCallbacks::AdColonyVideoShown() {
    adNotice("AdColony Video Compelte", false);
}

void HostCallbacks::postScaleMyView(std::string percent) {
    engine::Director::instance().postBounded(
        kBannerRoom, [percent = std::move(percent)] { BannerRoom::ScaleMyView(percent); });
}

void HostCallbacks::postSaveShareCallback() {
    engine::Director::instance().postBounded(kShareDone, &HostCallbacks::saveShareCallback);
}

void HostCallbacks::postIsAdColonyAdAvailable() {
    engine::Director::instance().postBounded(kAdNotice, &HostCallbacks::isAdColonyAdAvailable);
}

void HostCallbacks::postAdColonyVideoShown() {
    engine::Director::instance().postBounded(kAdNotice, &HostCallbacks::AdColonyVideoShown);
}
