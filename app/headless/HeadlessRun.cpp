#include "app/headless/HeadlessRun.h"

#include "app/driver/FrameReport.h"
#include "app/driver/GameSession.h"
#include "app/driver/Options.h"
#include "app/headless/ScriptRunner.h"
#include "app/headless/Transcript.h"
#include "engine/render/EglContext.h"
#include "engine/render/GlesDevice.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// SDL's video subsystem on the dummy driver, for as long as the run lasts (pictures and fonts need no more).
class DummyVideo {
public:
    DummyVideo() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        m_ready = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~DummyVideo() {
        if (m_ready)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    DummyVideo(const DummyVideo&) = delete;
    DummyVideo& operator=(const DummyVideo&) = delete;

private:
    bool m_ready = false;
};

} // namespace

int runHeadless(const Options& options, std::istream& stdinScript, std::ostream& out, std::ostream& err) {
    std::ifstream file;
    std::istream* script = &stdinScript;
    if (options.script != "-") {
        // A folder opens like a file and then reads as empty: say so rather than run nothing.
        std::error_code ignored;
        if (std::filesystem::is_directory(options.script, ignored)) {
            err << "error: cannot read the script '" << options.script << "': it is a folder" << std::endl;
            return 1;
        }
        file.open(options.script);
        if (!file) {
            err << "error: cannot read the script '" << options.script << "'" << std::endl;
            return 1;
        }
        script = &file;
    }
    FrameReport report;
    std::string error;
    if (!options.frameTimes.empty() && !report.open(options.frameTimes, out, error)) {
        err << "error: " << error << std::endl;
        return 1;
    }
    DummyVideo video;
    Transcript transcript(out);
    // Asked for, GLES draws the frames and shots into a context of the run's own, as into a host's.
    std::unique_ptr<engine::EglContext> gl;
    if (options.renderer == Options::Renderer::Gles) {
        gl = std::make_unique<engine::EglContext>(options.width, options.height);
        if (!gl->valid()) {
            err << "error: cannot make an OpenGL ES 2 context: " << gl->error() << std::endl;
            return 1;
        }
    }
    GameSession session(options);
    std::unique_ptr<engine::GlesDevice> device;
    if (gl) {
        device = std::make_unique<engine::GlesDevice>();
        if (!device->ready()) {
            err << "error: the OpenGL ES 2 context cannot compile the engine's shaders" << std::endl;
            return 1;
        }
    }
    session.launch(options.width, options.height);
    ScriptRunner runner(transcript, options.frameTimes.empty() ? nullptr : &report.times(),
                        options.drawFrames);
    const int status = runner.run(*script, err);
    report.finish();
    return status;
}
