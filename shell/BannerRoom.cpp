#include "shell/BannerRoom.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "shell/GameState.h"
#include "shell/demoClass.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// atoi's reading (blanks, a sign, digits up to the first non-digit, 0 without any), but a number
// beyond the int range saturates instead of being undefined.
int leadingInt(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(
        std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void BannerRoom::install() {
    engine::Director::instance().setSceneSwitchHook(&BannerRoom::onSceneSwitch);
}

void BannerRoom::onSceneSwitch(engine::Scene* outgoing, engine::Scene* incoming) {
    if (outgoing) {
        outgoing->stopAllActions();
        outgoing->setScaleY(1.0f);
    }
    if (!incoming)
        return;
    incoming->setScaleY(1.0f);
    incoming->setScaleY(engine::Store::instance().getFloat("Scale_Ratio", 1.0f));
}

void BannerRoom::ScaleMyView(const std::string& percent) {
    const int pixels = leadingInt(percent);
    ScalePixels = static_cast<float>(pixels);
    demoClass::ScaleMyView_Global();
    engine::log("%d View Scale", pixels);
}
