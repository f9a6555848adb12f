#include "shell/SceneFactory.h"

#include "engine/scene/Scene.h"
#include "engine/store/Store.h"

std::unique_ptr<engine::Scene> makeAnchoredScene() {
    auto scene = engine::Scene::create();
    // A bottom banner keeps the top edge fixed, a top banner the bottom edge.
    bool bannerAtBottom = engine::Store::instance().getBool("Ad_Gravity_Bottom", false);
    scene->setAnchorPoint(bannerAtBottom ? engine::Vec2{0.5f, 1.0f} : engine::Vec2{0.5f, 0.0f});
    return scene;
}
