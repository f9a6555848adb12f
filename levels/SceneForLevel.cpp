/*
 * Turns a level number into a newly requested scene by calling scene() on the matching level
 * class.
 */
#include "levels/SceneForLevel.h"

#include "engine/scene/Scene.h"
#include "levels/HiddenLevels.h"

// Numbers 1 to 10 have a case; any other, such as 0 or 11, gives nullptr, so test the result
// before using it.
std::unique_ptr<engine::Scene> sceneForLevel(int levelNumber) {
    switch (levelNumber) {
    case 1:
        return Hidden_level1::scene();
    case 2:
        return Hidden_level2::scene();
    case 3:
        return Hidden_level3::scene();
    case 4:
        return Hidden_level4::scene();
    case 5:
        return Hidden_level5::scene();
    case 6:
        return Hidden_level6::scene();
    case 7:
        return Hidden_level7::scene();
    case 8:
        return Hidden_level8::scene();
    case 9:
        return Hidden_level9::scene();
    case 10:
        return Hidden_level10::scene();
    default:
        return nullptr;
    }
}
