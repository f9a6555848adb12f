#include "levels/LevelLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "shell/Navigation.h"

// The level's input besides the taps on the picture (see LevelFinding.cpp): the back key and touch end.

void LevelLayer::onBackKey() {
    engine::Director::instance().replaceScene(mainMenuScene());
}

void LevelLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (storeTouchPoint(touches)) {
        logStoredTouchPoint();
    }
}
