/*
 * Adds the game's shared state, its in-process host and the banner rule to the engine fixture, and
 * drives scenes and renderer starts through the same calls the game uses. It also builds the
 * expected text of host requests, to be compared with the recorder's transcript.
 */
#include "tests/support/game/GameFixture.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Scene.h"
#include "shell/BannerRoom.h"
#include "shell/DesktopHost.h"
#include "shell/GameState.h"
#include "shell/HostClasses.h"
#include "shell/RendererStart.h"
#include "tests/support/engine/FreshEngine.h"

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    // An app or state left by an earlier test in the process must not leak into this one.
    releaseGameApp();
    resetGameState();
    registerDesktopHost(false);
    BannerRoom::install();
}

void GameFixture::TearDown() {
    // The app goes before the engine is reset beneath it, and the game state is reset last.
    releaseGameApp();
    EngineFixture::TearDown();
    resetGameState();
}

void GameFixture::runScene(std::unique_ptr<engine::Scene> scene) {
    engine::Director& director = engine::Director::instance();
    if (director.getRunningScene())
        director.replaceScene(std::move(scene));
    else
        director.runWithScene(std::move(scene));
    frames(1);
}

engine::Scene* GameFixture::running() const {
    return engine::Director::instance().getRunningScene();
}

void GameFixture::launchApp(int width, int height) {
    // With no view attached, the renderer start counts as a first launch; restartRenderer leaves
    // the view in place and so gets the restart path.
    enginetest::detachGLView();
    rendererStart(width, height);
}

void GameFixture::restartRenderer(int width, int height) {
    rendererStart(width, height);
}

std::string GameFixture::hostLine(const std::string& classPath, const std::string& method,
                                  const std::string& signature, const std::string& argument) {
    std::string line = "host " + classPath + " " + method + " " + signature;
    // No trailing space without an argument, since transcript lines are compared whole.
    return argument.empty() ? line : line + " " + argument;
}

std::string GameFixture::mainActivityLine(const std::string& method) {
    return hostLine(host::kMainActivity, method, host::kMainActivitySignature);
}

std::string GameFixture::screenViewLine(const std::string& screenName) {
    return hostLine(host::kAnalyticsClass, "sendScreen", "(Ljava/lang/String;)V", screenName);
}

float GameFixture::bannerSqueeze(int percent) {
    return static_cast<float>(static_cast<float>(percent) / 100 + 0.01);
}
