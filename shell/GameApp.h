#pragma once
#include "engine/base/Application.h"

// The game's name for its default writable folder ($XDG_DATA_HOME/mirevale/); the programs that start
// the game (the JNI library's load, the mirevale program's session) give it to the engine first thing.
inline constexpr const char* kApplicationName = "mirevale";

// The game's application object: configures the display, the tracker and the banner settings at
// launch, then runs the splash screen; follows the host activity into the background and back.
class GameApp : public engine::Application {
public:
    GameApp() = default;
    ~GameApp() override = default;

    // Always succeeds; must run before the first frame.
    bool onLaunch() override;
    // Stops the frame loop and silences music and effects.
    void onBackground() override;
    // Restarts the frame loop; restores the volumes only while the sound switch is on.
    void onForeground() override;
};
