#pragma once
#include <memory>

namespace engine {
class Scene;
}

// The new scene of level n, or nullptr for a number without a level.
std::unique_ptr<engine::Scene> sceneForLevel(int levelNumber);
