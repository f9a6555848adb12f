/*
 * Sends the host its promotion, advert and share requests, and turns the reported banner
 * percentage into a vertical squeeze of the running scene. The squeeze reads ScalePixels and the
 * banner's side, animates the scene and stores the ratio under "Scale_Ratio", where the
 * scene-switch rule finds it for later scenes.
 */
#include "shell/demoClass.h"

#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "shell/GameState.h"
#include "shell/HostClasses.h"

#include <cmath>

namespace {

// Fire and forget: a host without the method makes the request do nothing.
void request(const char* classPath, const char* method, const char* signature) {
    if (auto found = engine::Jni::findStaticMethod(classPath, method, signature))
        found->call();
}

} // namespace

void demoClass::ZemPromotion_ShowMoreButton() {
    request(host::kMainActivity, "showMore", host::kMainActivitySignature);
}

void demoClass::ZemPromotion_HideMoreButton() {
    request(host::kMainActivity, "hideMore", host::kMainActivitySignature);
}

void demoClass::ZemPromotion_ShowHomeScreenPopup(bool show) {
    // The flag travels in the method name, since the signature takes no argument.
    request(host::kMainActivity, show ? "mainScreenTrue" : "mainScreenFalse", host::kMainActivitySignature);
}

void demoClass::ShowFullScreenAd() {
    request(host::kActivityClass, "showInterstitialAd", "()V");
}

void demoClass::Open_Share_Sheet() {
    if (auto found =
            engine::Jni::findStaticMethod(host::kBridgeClass, "SaveImageAndroidJNI", "(Ljava/lang/String;)V"))
        found->call("Image_Save.png");
}

void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    engine::Store& store = engine::Store::instance();
    const float pixels = ScalePixels;
    float squeeze = 0;
    // The quotient is single precision, the 0.01 step double, the result a float again.
    if (store.getBool("Ad_Gravity_Bottom", false)) {
        if (scene)
            scene->setAnchorPoint({0.5f, 1.0f});
        // A percentage of 90 gives 0.9 + 0.01 = 0.91.
        squeeze = static_cast<float>(pixels / 100 + 0.01);
    } else {
        engine::log("Scale :e %f", pixels);
        if (scene)
            scene->setAnchorPoint({0.5f, 0.0f});
        // For 90 this is |-0.9 - 0.01| = 0.91, as in the other branch. Only negative input
        // differs: -50 gives 0.49 here and -0.49 there.
        squeeze = std::fabs(static_cast<float>(-(pixels / 100) - 0.01));
    }
    engine::log("Scale : %f", squeeze);
    // Returning here also skips the store, so a report that arrives with no running scene leaves
    // "Scale_Ratio" as it was. A ratio the scene already has starts no new action.
    if (!scene || squeeze == scene->getScaleY())
        return;
    scene->runAction(engine::ScaleTo::create(0.5f, 1.0f, squeeze));
    // Stored at once, not when the half-second action ends, so a scene entered meanwhile takes the
    // final ratio.
    store.setFloat("Scale_Ratio", squeeze);
    store.flush();
    engine::log("Scale : %f", store.getFloat("Scale_Ratio", 1.0f));
}
