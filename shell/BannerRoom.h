#pragma once
#include <string>

namespace engine {
class Scene;
}

// The banner room's scene rules: every incoming scene takes the stored squeeze, and the host's report
// changes it.
class BannerRoom {
public:
    BannerRoom() = delete;
    // Puts the scene-switch rule on the director (the launch does; so do tests that run screens alone).
    static void install();
    // Outgoing (may be null): its own actions stop and its vertical scale goes back to 1.0; incoming takes
    // "Scale_Ratio" (1.0 while nothing is stored). Horizontal scales stay as they are.
    static void onSceneSwitch(engine::Scene* outgoing, engine::Scene* incoming);
    // The host's report of a whole percentage, run on the frame loop: read as atoi reads it (saturating
    // beyond the int range), stored in ScalePixels, then the squeeze.
    static void ScaleMyView(const std::string& percent);
};
