/*
 * Puts the process-wide engine singletons into a known starting state and names a temporary folder
 * by process id. The reset comes first and the search paths, writable folder and view are set
 * after it, because a later reset would undo them. Detaching the view is a separate step for
 * callers that need a first launch.
 */
#include "tests/support/engine/FreshEngine.h"

#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/reset/EngineReset.h"

#include <unistd.h>

#include <filesystem>

namespace enginetest {

std::string processFolder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The slash lets callers append a name directly.
    return folder.string() + "/";
}

void freshEngine(const std::string& writable, const std::string& extraAssets) {
    engine::resetEngine();
    engine::FileUtils& files = engine::FileUtils::instance();
    if (!extraAssets.empty())
        files.addSearchPath(extraAssets);
    files.addSearchPath(MIREVALE_TEST_ASSETS);
    files.setWritablePath(writable);
    engine::GLView::shared().setFrameSize(1024, 768);
    engine::GLView::shared().setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
    engine::Director::instance().setOpenGLView(&engine::GLView::shared());
}

void detachGLView() {
    engine::Director::instance().setOpenGLView(nullptr);
    engine::GLView::shared().reset();
}

} // namespace enginetest
