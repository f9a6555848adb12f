#pragma once
#include <array>
#include <optional>

// Where a level's upper picture goes: window centre, a raw point far off-screen, or nowhere.
enum class UpperPlacement { Centred, Parked, Absent };

struct LevelObject {
    const char* picture = "";        // one file for the object in the scene and its list icon
    float sceneX = 0, sceneY = 0;    // design units
    float listX = 0;                 // design units; every icon stands at design y 60
    std::optional<float> iconFactor; // k of the icon's uniform scale (sx + sy) * k * 0.5
};

struct LevelData {
    int number = 0;
    const char* background = "";
    const char* upperPicture = ""; // empty when Absent
    UpperPlacement upperPlacement = UpperPlacement::Absent;
    // Raw window point, Parked only (may exceed int range: keep floats).
    float upperParkedX = 0, upperParkedY = 0;
    std::array<LevelObject, 20> objects{}; // object 1 first; object k + 10 refills list slot k
};

// The record of level `number`, or nullptr when no record is built for it.
const LevelData* levelDataFor(int number);

// True for the last level of a page (10, 20, 30).
bool isLastOfPage(int number);
