/*
 * Makes screens and overlays behind plain functions, so callers deal in Scene and Layer and need
 * not know the concrete classes. Each maker forwards to the class's own factory and passes
 * ownership of the result to the caller. The two remaining functions hand picture names to the
 * texture cache before the pictures are needed.
 */
#include "shell/Navigation.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textures/TextureCache.h"
#include "levels/LevelData.h"
#include "levels/LevelLayer.h"
#include "levels/LevelTable.h"
#include "menus/HelloWorld.h"
#include "menus/selectbunch.h"
#include "overlays/Gameover.h"
#include "overlays/Levelcomplete.h"
#include "overlays/Pausescreen.h"

std::unique_ptr<engine::Scene> mainMenuScene() {
    return HelloWorld::scene();
}

std::unique_ptr<engine::Scene> pageSelectionScene() {
    return selectbunch::scene();
}

std::unique_ptr<engine::Scene> sceneForLevel(int levelNumber) {
    return levelScene(levelNumber);
}

std::unique_ptr<engine::Layer> createPauseOverlay() {
    return Pausescreen::create();
}

std::unique_ptr<engine::Layer> createLevelcompleteOverlay() {
    return Levelcomplete::create();
}

std::unique_ptr<engine::Layer> createGameoverOverlay() {
    return Gameover::create();
}

void decodeLevelsAhead(const std::vector<int>& levelNumbers) {
    engine::TextureCache& cache = engine::Director::instance().getTextureCache();
    for (int number : levelNumbers) {
        // A number without level data is skipped, so a list may run past the last level.
        if (const LevelData* data = levelDataFor(number))
            cache.decodeAhead(LevelLayer::picturesOf(*data));
    }
}

void decodeOverlaysAhead() {
    // In the order they can come: a pause at any time, the completion after twenty finds, the time-out.
    engine::TextureCache& cache = engine::Director::instance().getTextureCache();
    // Each list is built from the same constants that the overlay's init() uses.
    cache.decodeAhead(Pausescreen::pictures());
    cache.decodeAhead(Levelcomplete::pictures());
    cache.decodeAhead(Gameover::pictures());
}
