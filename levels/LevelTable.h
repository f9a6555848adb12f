#pragma once
#include <memory>

namespace engine {
class Scene;
}

// The new scene of the level with this number, or nullptr when the table has no such level. Screens
// reach it through sceneForLevel() (shell/Navigation.h).
std::unique_ptr<engine::Scene> levelScene(int levelNumber);

// Every level of the game, one row each, in number order (three pages of ten). A level is its record
// file levels/data/LevelN.cpp, defining `const LevelData kLevelN`, plus its row here: the record
// declarations, the Hidden_levelN classes and the lookups by number are all made from this list.
#define MIREVALE_LEVELS(ROW)                                                                                 \
    ROW(1)                                                                                                   \
    ROW(2)                                                                                                   \
    ROW(3)                                                                                                   \
    ROW(4)                                                                                                   \
    ROW(5)                                                                                                   \
    ROW(6)                                                                                                   \
    ROW(7)                                                                                                   \
    ROW(8)                                                                                                   \
    ROW(9)                                                                                                   \
    ROW(10)                                                                                                  \
    ROW(11)                                                                                                  \
    ROW(12)                                                                                                  \
    ROW(13)                                                                                                  \
    ROW(14)                                                                                                  \
    ROW(15)                                                                                                  \
    ROW(16)                                                                                                  \
    ROW(17)                                                                                                  \
    ROW(18)                                                                                                  \
    ROW(19)                                                                                                  \
    ROW(20)                                                                                                  \
    ROW(21)                                                                                                  \
    ROW(22)                                                                                                  \
    ROW(23)                                                                                                  \
    ROW(24)                                                                                                  \
    ROW(25)                                                                                                  \
    ROW(26)                                                                                                  \
    ROW(27)                                                                                                  \
    ROW(28)                                                                                                  \
    ROW(29)                                                                                                  \
    ROW(30)
