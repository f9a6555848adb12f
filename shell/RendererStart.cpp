#include "shell/RendererStart.h"

#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "shell/GameApp.h"

#include <memory>

namespace {

std::unique_ptr<GameApp>& gameApp() {
    // Never destroyed by exit: the host's threads may still call the hooks while the process exits.
    static auto* app = new std::unique_ptr<GameApp>;
    return *app;
}

} // namespace

void rendererStart(int width, int height) {
    engine::Director& director = engine::Director::instance();
    if (!director.hasOpenGLView()) {
        engine::GLView::shared().setFrameSize(static_cast<float>(width), static_cast<float>(height));
        if (!gameApp())
            gameApp() = std::make_unique<GameApp>();
        gameApp()->run();
        return;
    }
    engine::GLState::invalidateStateCache();
    engine::GLState::reloadDefaultShaders();
    engine::GLState::initPrimitives();
    engine::NotificationCenter::instance().postNotification("event_come_to_foreground");
    director.setGLDefaultValues();
}

void releaseGameApp() {
    gameApp().reset();
}
