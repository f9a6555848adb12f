#include "shell/RendererStart.h"

#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/GlesCanvas.h"
#include "engine/render/GlesDevice.h"
#include "engine/render/NodeRenderer.h"
#include "engine/scene/Scene.h"
#include "shell/GameApp.h"

#include <memory>

namespace {

std::unique_ptr<GameApp>& gameApp() {
    // Never destroyed by exit: the host's threads may still call the hooks while the process exits.
    static auto* app = new std::unique_ptr<GameApp>;
    return *app;
}

// The engine's drawing into the host's surface.
struct SurfaceDrawing {
    std::unique_ptr<engine::GlesDevice> device;
    std::unique_ptr<engine::GlesCanvas> canvas;
    std::unique_ptr<engine::NodeRenderer> nodes;

    void reset() {
        nodes.reset();
        canvas.reset();
        device.reset();
    }
};

SurfaceDrawing& surface() {
    // Never destroyed by exit, for the same reason as the GameApp: a frame may still be drawing.
    static auto* drawing = new SurfaceDrawing;
    return *drawing;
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
    engine::GLState::reloadTextures();
    engine::NotificationCenter::instance().postNotification("event_come_to_foreground");
    director.setGLDefaultValues();
}

void attachRendererSurface(int width, int height) {
    if (!engine::GlesDevice::contextIsCurrent())
        return;
    SurfaceDrawing& drawing = surface();
    // A device that could not be set up (no context at its restart) is set up afresh.
    if (drawing.device && !drawing.device->ready())
        drawing.reset();
    if (!drawing.device) {
        drawing.device = std::make_unique<engine::GlesDevice>();
        drawing.canvas =
            std::make_unique<engine::GlesCanvas>(*drawing.device, 0, engine::PixelSize{width, height});
        drawing.nodes = std::make_unique<engine::NodeRenderer>(*drawing.canvas);
    }
    drawing.canvas->setOutputSize({width, height});
}

void rendererDrawFrame() {
    SurfaceDrawing& drawing = surface();
    if (!drawing.nodes || !engine::GlesDevice::contextIsCurrent())
        return;
    constexpr engine::Rgba kBlack{0, 0, 0, 255};
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) {
        drawing.nodes->drawFrame(*scene, kBlack);
    } else {
        drawing.canvas->clear(kBlack);
        drawing.canvas->endFrame();
    }
}

void releaseGameApp() {
    surface().reset();
    gameApp().reset();
}
