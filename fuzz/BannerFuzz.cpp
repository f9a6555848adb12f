// The host's banner report (the percent text of ScaleMyView), run as the frame loop runs it: read,
// squeeze the running scene, store the squeeze, and a frame of the squeeze's action.
#include "fuzz/FuzzTarget.h"

#include "tests/support/engine/FreshEngine.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "shell/BannerRoom.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        enginetest::freshEngine(fuzz::scratchFolder()); // a new director: take it only after this
        BannerRoom::install();
        engine::Director::instance().runWithScene(engine::Scene::create());
        engine::Director::instance().step();
        return true;
    }();
    (void)ready;
    engine::Director& director = engine::Director::instance();
    BannerRoom::ScaleMyView(std::string(reinterpret_cast<const char*>(data), size));
    director.step();
    if (!director.getRunningScene() || !std::isfinite(director.getRunningScene()->getScaleY()))
        __builtin_trap();
    return 0;
}
