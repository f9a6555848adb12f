#include "shell/BannerRoom.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "shell/GameState.h"
#include "shell/demoClass.h"

#include <cstdlib>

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
    const int pixels = std::atoi(percent.c_str());
    ScalePixels = static_cast<float>(pixels);
    demoClass::ScaleMyView_Global();
    engine::log("%d View Scale", pixels);
}
