#include "shell/Navigation.h"

#include "engine/scene/Scene.h"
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
