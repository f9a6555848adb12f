#pragma once
#include "tests/support/engine/EngineFixture.h"

#include <memory>
#include <string>

namespace engine {
class Scene;
}

// EngineFixture plus the game: fresh shared game state (resetGameState), the in-process host offering
// every host method the game calls (registerDesktopHost(false); a test may call registerDesktopHost(true)
// to take them away), and the banner room's scene-switch rule on the director, as after a launch.
// Nothing is written to the store: "Scale_Ratio" and "Ad_Gravity_Bottom" read as 1.0 and false until set.
class GameFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override; // also destroys the GameApp of launchApp()

    // Makes the scene the running one (the first scene, or a replacement) and steps one frame,
    // after which it has taken over and entered. A null scene is ignored by the director.
    void runScene(std::unique_ptr<engine::Scene> scene);
    // The director's running scene, or nullptr.
    engine::Scene* running() const;
    // Starts the whole game as the host's first renderer start does (GL view frame size, GameApp,
    // launch hook: the splash screen runs). No frame is stepped.
    void launchApp(int width = 1024, int height = 768);
    // The host's later renderer start (GL context created again).
    void restartRenderer(int width = 1024, int height = 768);

    // Transcript lines of host requests: any method, a main-activity method, and a screen view.
    static std::string hostLine(const std::string& classPath, const std::string& method,
                                const std::string& signature, const std::string& argument = "");
    static std::string mainActivityLine(const std::string& method);
    static std::string screenViewLine(const std::string& screenName);
    // The vertical squeeze a banner report of `percent` gives with the banner at the bottom:
    // percent / 100 in single precision, + 0.01 in double, rounded to a float (0.91 is not 0.91f).
    static float bannerSqueeze(int percent);
};
