#pragma once
#include <memory>
#include <vector>

namespace engine {
class Layer;
class Scene;
} // namespace engine

// How one screen opens another without including it. Every answer lives in navigation/Navigation.cpp,
// the one file that knows all screens, so the screen folders include only the shell and the engine.

// A new scene of the main menu (`HelloWorld`).
std::unique_ptr<engine::Scene> mainMenuScene();
// A new scene of the page selection (`selectbunch`).
std::unique_ptr<engine::Scene> pageSelectionScene();
// The new scene of level 1 to 30, or nullptr for any other number (the caller then stays where it is).
std::unique_ptr<engine::Scene> sceneForLevel(int levelNumber);

// The overlays a level adds over itself; nullptr when the overlay cannot be set up.
std::unique_ptr<engine::Layer> createPauseOverlay();
std::unique_ptr<engine::Layer> createLevelcompleteOverlay();
std::unique_ptr<engine::Layer> createGameoverOverlay();

// Decoding ahead of the screens to come (engine::TextureCache::decodeAhead), for the screen that leads
// to them: the pictures of the given levels (numbers without a level skipped), and those of the
// overlays a level adds over itself.
void decodeLevelsAhead(const std::vector<int>& levelNumbers);
void decodeOverlaysAhead();
