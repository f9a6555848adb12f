#include "app/driver/WindowRun.h"

#include "app/driver/GameSession.h"
#include "app/driver/MessageStrip.h"
#include "app/driver/Options.h"
#include "app/driver/TerminalEcho.h"
#include "app/driver/WindowInput.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerBackend.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/SdlCanvas.h"
#include "engine/scene/Scene.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// More frames than this owed at once (the program was stopped, or a frame took long) are dropped,
// so the game never races to catch up.
constexpr int kMostFramesPerLoop = 4;

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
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

SDL_Renderer* createRenderer(SDL_Window* window) {
    if (SDL_Renderer* renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC))
        return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The frame loop, until the window is closed: input, the frames owed by the clock, drawing, presenting.
void playFrames(SDL_Renderer* renderer) {
    engine::SdlCanvas canvas(renderer);
    engine::NodeRenderer nodes(canvas);
    MessageStrip strip;
    WindowInput input;
    engine::Director& director = engine::Director::instance();
    const double frame = director.getAnimationInterval();
    const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t last = SDL_GetPerformanceCounter();
    double owed = 0;
    bool running = true;
    while (running) {
        SDL_Event event;
        while (running && SDL_PollEvent(&event))
            running = input.handle(event);
        const std::uint64_t now = SDL_GetPerformanceCounter();
        owed += static_cast<double>(now - last) * tick;
        last = now;
        for (int steps = 0; owed >= frame && steps < kMostFramesPerLoop; ++steps) {
            director.step();
            owed -= frame;
        }
        if (owed >= frame)
            owed = 0;
        if (engine::Scene* scene = director.getRunningScene())
            nodes.drawFrame(*scene, {0, 0, 0, 255});
        strip.draw(renderer, SDL_GetTicks());
        SDL_RenderPresent(renderer);
        // Without vsync the present returns at once: sleep off what is left of the frame.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) * tick;
        if (owed + spent < frame)
            SDL_Delay(static_cast<std::uint32_t>((frame - owed - spent) * 1000));
    }
}

} // namespace

int runWindow(const Options& options, std::ostream& out, std::ostream& err) {
    Video video;
    if (!video.ready()) {
        reportNoDisplay(err, SDL_GetError());
        return 1;
    }
    if (isInvisibleFallback()) {
        reportNoDisplay(err, "only SDL's invisible video driver is available");
        return 1;
    }
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow("Mirevale", SDL_WINDOWPOS_CENTERED,
                                                                       SDL_WINDOWPOS_CENTERED, options.width,
                                                                       options.height, SDL_WINDOW_RESIZABLE));
    if (!window) {
        reportNoDisplay(err, SDL_GetError());
        return 1;
    }
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(createRenderer(window.get()));
    if (!renderer) {
        err << "mirevale: cannot draw into the window (" << SDL_GetError() << ")" << std::endl;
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

    playFrames(renderer.get());
    engine::setLogEcho(false);
    return 0;
}
