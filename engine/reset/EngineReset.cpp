#include "engine/reset/EngineReset.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/jni/Jni.h"
#include "engine/store/Store.h"

namespace engine {

void resetEngine() {
    // The director first: its scenes may still call into the other services as they exit.
    Director::resetInstance();
    AudioEngine::resetInstance();
    Jni::reset();
    HostRegistry::instance().clear();
    NotificationCenter::instance().reset();
    GLState::counts() = {};
    FileUtils::instance().reset();
    Store::resetInstance();
    GLView::shared().reset();
}

} // namespace engine
