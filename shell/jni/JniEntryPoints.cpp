// The native methods the Java host calls. Their exported names follow the host's class paths, which are
// build settings: MIREVALE_JNI_RENDERER and MIREVALE_JNI_BRIDGE are the mangled `Java_<class>` prefixes.
// A host that runs the library outside its package (a plain JVM) may set in the process environment:
// MIREVALE_WRITABLE (the writable folder), MIREVALE_ASSETS (an asset folder to search) and
// MIREVALE_LOG_ECHO=1 (log lines also go to stderr). Each is read only when set, at library load: host
// callbacks may come before the first nativeInit, and nothing may write the store before its folder is known.
#include "engine/base/Application.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/jni/Jni.h"
#include "shell/GameApp.h"
#include "shell/HostCallbacks.h"
#include "shell/RendererStart.h"

#include <jni.h>

#include <cstdlib>
#include <string>
#include <vector>

#define MIREVALE_JNI_CAT2(prefix, method) prefix##_##method
#define MIREVALE_JNI_CAT(prefix, method) MIREVALE_JNI_CAT2(prefix, method)
#define RENDERER_NATIVE(method) MIREVALE_JNI_CAT(MIREVALE_JNI_RENDERER, method)
#define BRIDGE_NATIVE(method) MIREVALE_JNI_CAT(MIREVALE_JNI_BRIDGE, method)

namespace {

constexpr int kBackKeyCode = 4;

void applyEnvironment() {
    engine::FileUtils::instance().setApplicationName(kApplicationName);
    if (const char* writable = std::getenv("MIREVALE_WRITABLE"))
        engine::FileUtils::instance().setWritablePath(writable);
    if (const char* assets = std::getenv("MIREVALE_ASSETS"))
        engine::FileUtils::instance().addSearchPath(assets);
    if (const char* echo = std::getenv("MIREVALE_LOG_ECHO"); echo && std::string(echo) == "1")
        engine::setLogEcho(true);
}

std::string copyString(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars)
        return {};
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    applyEnvironment();
    engine::Jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL RENDERER_NATIVE(nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    rendererStart(width, height);
    // The host's renderer thread has its GL context current: the engine draws into it, and makes none.
    attachRendererSurface(width, height);
}

JNIEXPORT void JNICALL RENDERER_NATIVE(nativeRender)(JNIEnv*, jclass) {
    engine::Director::instance().step();
    rendererDrawFrame();
}

JNIEXPORT void JNICALL RENDERER_NATIVE(nativeTouchesBegin)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    engine::Director::instance().dispatchTouchesBegan({{id, {x, y}}});
}

JNIEXPORT void JNICALL RENDERER_NATIVE(nativeTouchesMove)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs,
                                                          jfloatArray ys) {
    if (!ids || !xs || !ys)
        return;
    jsize count = env->GetArrayLength(ids);
    if (env->GetArrayLength(xs) < count || env->GetArrayLength(ys) < count)
        return;
    std::vector<jint> idValues(count);
    std::vector<jfloat> xValues(count), yValues(count);
    env->GetIntArrayRegion(ids, 0, count, idValues.data());
    env->GetFloatArrayRegion(xs, 0, count, xValues.data());
    env->GetFloatArrayRegion(ys, 0, count, yValues.data());
    std::vector<engine::TouchPoint> points;
    points.reserve(count);
    for (jsize i = 0; i < count; ++i)
        points.push_back({idValues[i], {xValues[i], yValues[i]}});
    engine::Director::instance().dispatchTouchesMoved(points);
}

JNIEXPORT void JNICALL RENDERER_NATIVE(nativeTouchesEnd)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    engine::Director::instance().dispatchTouchesEnded({{id, {x, y}}});
}

JNIEXPORT jboolean JNICALL RENDERER_NATIVE(nativeKeyDown)(JNIEnv*, jclass, jint keyCode) {
    if (keyCode != kBackKeyCode)
        return JNI_FALSE;
    engine::Director::instance().dispatchBackKey();
    return JNI_TRUE;
}

JNIEXPORT void JNICALL RENDERER_NATIVE(nativeOnPause)(JNIEnv*, jclass) {
    if (engine::Application* app = engine::Application::instance())
        app->onBackground();
}

JNIEXPORT void JNICALL RENDERER_NATIVE(nativeOnResume)(JNIEnv*, jclass) {
    if (engine::Application* app = engine::Application::instance())
        app->onForeground();
}

// The bridge callbacks may come from any host thread: copy what they carry, run them on the frame loop.
JNIEXPORT void JNICALL BRIDGE_NATIVE(ScaleMyView)(JNIEnv* env, jclass, jstring percent) {
    HostCallbacks::postScaleMyView(copyString(env, percent));
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(saveShareCallback)(JNIEnv*, jclass) {
    HostCallbacks::postSaveShareCallback();
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(isAdColonyAdAvailable)(JNIEnv*, jclass) {
    HostCallbacks::postIsAdColonyAdAvailable();
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(AdColonyVideoShown)(JNIEnv*, jclass) {
    HostCallbacks::postAdColonyVideoShown();
}

} // extern "C"
