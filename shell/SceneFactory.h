#pragma once
#include "engine/scene/Scene.h"

#include <memory>

// Builds a scene whose anchor follows "Ad_Gravity_Bottom" (every screen's scene factory uses it).
std::unique_ptr<engine::Scene> makeAnchoredScene();

// An anchored scene holding one new Screen from Screen::create(); left empty when the screen fails.
template <class Screen> std::unique_ptr<engine::Scene> makeScreenScene() {
    std::unique_ptr<engine::Scene> scene = makeAnchoredScene();
    if (auto layer = Screen::create())
        scene->addChild(std::move(layer));
    return scene;
}
