#pragma once
#include "engine/scene/Scene.h"

#include <memory>

// Builds a scene whose anchor follows "Ad_Gravity_Bottom" (every screen's scene factory uses it).
std::unique_ptr<engine::Scene> makeAnchoredScene();

// An anchored scene holding one new Screen from Screen::create(), or nullptr when the screen cannot be
// set up: the director ignores an empty request, so the caller stays on its screen instead of entering
// an empty scene with no way out. Every screen's and level's scene factory follows this rule.
template <class Screen> std::unique_ptr<engine::Scene> makeScreenScene() {
    // The scene first: the pictures the screen names ahead while it is set up are the scene's to keep.
    std::unique_ptr<engine::Scene> scene = makeAnchoredScene();
    auto layer = Screen::create();
    if (!layer)
        return nullptr;
    scene->addChild(std::move(layer));
    return scene;
}
