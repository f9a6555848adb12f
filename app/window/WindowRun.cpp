#include "app/window/WindowRun.h"

#include "app/driver/FrameReport.h"
#include "app/driver/GameSession.h"
#include "app/driver/Options.h"
#include "app/driver/Stopwatch.h"
#include "app/window/FramePacer.h"
#include "app/window/MessageStrip.h"
#include "app/window/TerminalEcho.h"
#include "app/window/WindowInput.h"
#include "app/window/WindowSurface.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerBackend.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/NodeRenderer.h"
#include "engine/scene/Scene.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// While the game is in the background nothing steps: wake only for events, or now and then.
constexpr int kIdleWaitMilliseconds = 100;

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

// SDL's video subsystem for as long as the window program runs.
class Video {
public:
    Video() : m_ready(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
    ~Video() {
        if (m_ready)
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    bool ready() const { return m_ready; }

private:
    bool m_ready;
};

void reportNoDisplay(std::ostream& err, const char* why) {
    err << "mirevale: no display to open a window on (" << why
        << "); run without one: mirevale --headless --script FILE" << std::endl;
}

// SDL falls back to a driver that shows nothing when there is no display; only a user who names one
// (SDL_VIDEODRIVER) gets it.
bool isInvisibleFallback() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::getenv("SDL_VIDEODRIVER"))
        return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// A picture shown before must be drawn again when the window shows more of it or changes size.
bool needsRedraw(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

// The frame loop, until the window is closed: input, the frames due by the clock, and a picture drawn and
// presented only after a frame was stepped (or the window asked for one). With vsync the present waits for
// the display; between frames the loop sleeps in the event wait, so nothing is drawn twice.
void playFrames(WindowSurface& surface, FrameTimes* times) {
    MessageStrip strip;
    WindowInput input;
    engine::Director& director = engine::Director::instance();
    FramePacer pacer(director.getAnimationInterval());
    // One renderer for every frame: its placements are kept, and backend() only resizes the backend.
    engine::NodeRenderer renderer(surface.backend());
    pacer.start(secondsNow());
    bool running = true;
    bool redraw = true;
    while (running) {
        const double wait = director.isAnimating() ? pacer.untilNext(secondsNow()) * 1000.0
                                                   : static_cast<double>(kIdleWaitMilliseconds);
        SDL_Event event;
        Stopwatch watch;
        if (wait > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait)))) {
            redraw = needsRedraw(event) || redraw;
            running = input.handle(event);
        }
        // Time spent asleep is no frame's work.
        watch.restart();
        while (running && SDL_PollEvent(&event)) {
            redraw = needsRedraw(event) || redraw;
            running = input.handle(event);
        }
        double step = watch.elapsedMs();
        const std::uint64_t before = director.getFrameCount();
        for (int due = pacer.takeDue(secondsNow(), director.isAnimating()); running && due > 0; --due) {
            director.step();
            if (times && due > 1) {
                times->add(step + watch.restart(), 0);
                step = 0;
            }
        }
        const bool stepped = director.getFrameCount() != before;
        if (!running || (!stepped && !redraw))
            continue;
        step += watch.restart();
        engine::RenderBackend& backend = surface.backend();
        if (engine::Scene* scene = director.getRunningScene())
            renderer.drawFrame(*scene, {0, 0, 0, 255});
        strip.draw(backend, SDL_GetTicks());
        if (times && stepped)
            times->add(step, watch.elapsedMs());
        surface.present();
        redraw = false;
    }
}

} // namespace

int runWindow(const Options& options, std::ostream& out, std::ostream& err) {
    FrameReport report;
    std::string error;
    if (!options.frameTimes.empty() && !report.open(options.frameTimes, out, error)) {
        err << "mirevale: " << error << std::endl;
        return 1;
    }
    Video video;
    if (!video.ready()) {
        reportNoDisplay(err, SDL_GetError());
        return 1;
    }
    if (isInvisibleFallback()) {
        reportNoDisplay(err, "only SDL's invisible video driver is available");
        return 1;
    }
    const bool gles = options.renderer == Options::Renderer::Gles;
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow("Mirevale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, WindowSurface::windowFlags(gles)));
    if (!window) {
        reportNoDisplay(err, SDL_GetError());
        return 1;
    }
    std::unique_ptr<WindowSurface> surface = WindowSurface::create(window.get(), gles, error);
    if (!surface) {
        err << "mirevale: " << error << std::endl;
        return 1;
    }

    engine::setLogEcho(true);
    TerminalEcho echo(out);
    GameSession session(options);
    engine::AudioEngine::instance().setBackend(std::make_unique<engine::MixerBackend>());
    int width = options.width;
    int height = options.height;
    SDL_GetWindowSize(window.get(), &width, &height);
    session.launch(width, height);

    playFrames(*surface, options.frameTimes.empty() ? nullptr : &report.times());
    engine::setLogEcho(false);
    report.finish();
    return 0;
}
