#include "app/driver/GameSession.h"

#include "app/driver/Options.h"
#include "engine/base/FileUtils.h"
#include "engine/reset/EngineReset.h"
#include "engine/store/Store.h"
#include "shell/DesktopHost.h"
#include "shell/GameApp.h"
#include "shell/GameState.h"
#include "shell/RendererStart.h"

namespace {

// Every engine singleton and the game's shared state back to a fresh process.
void resetEverything() {
    releaseGameApp();
    engine::resetEngine();
    resetGameState();
}

} // namespace

GameSession::GameSession(const Options& options) {
    resetEverything();
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setApplicationName(kApplicationName);
    for (const std::string& folder : options.assets)
        files.addSearchPath(folder);
    files.addSearchPath(Options::placeholderDir());
    if (!options.writable.empty())
        files.setWritablePath(options.writable);
    // The store reads its file from the writable folder, so it must start after the folder is set.
    engine::Store::resetInstance();
    registerDesktopHost(options.hostMissing);
}

GameSession::~GameSession() {
    resetEverything();
}

void GameSession::launch(int width, int height) {
    rendererStart(width, height);
}
