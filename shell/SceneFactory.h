#pragma once
#include <memory>

namespace engine {
class Scene;
}

// Builds a scene whose anchor follows "Ad_Gravity_Bottom" (every screen's scene factory uses it).
std::unique_ptr<engine::Scene> makeAnchoredScene();
