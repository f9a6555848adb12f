/*
 * Gives the window loop one of two ways to draw: an SDL renderer, or an OpenGL ES 2 context that
 * the engine's canvas draws into. windowFlags must run before the window is created, because it
 * sets the GL attributes SDL reads at that moment; create then takes the finished window and the
 * same gles choice. The loop asks backend() for the canvas, draws, and calls present(). A surface
 * owns its renderer or context but only borrows the window, which has to outlive it.
 */
#include "app/window/WindowSurface.h"

#include "engine/render/GlesCanvas.h"
#include "engine/render/GlesDevice.h"
#include "engine/render/SdlCanvas.h"

namespace {

// Destroys the window's renderer after the textures made with it are gone (it is declared first).
struct RendererOwner {
    SDL_Renderer* renderer;
    ~RendererOwner() { SDL_DestroyRenderer(renderer); }
};

class SdlSurface : public WindowSurface {
public:
    explicit SdlSurface(SDL_Renderer* renderer) : m_renderer{renderer}, m_canvas(renderer) {}
    engine::RenderBackend& backend() override { return m_canvas; }
    void present() override { SDL_RenderPresent(m_renderer.renderer); }

private:
    RendererOwner m_renderer;
    engine::SdlCanvas m_canvas;
};

// Deletes the window's GL context after everything drawn in it is gone (it is declared first).
struct GlContextOwner {
    SDL_GLContext context;
    ~GlContextOwner() { SDL_GL_DeleteContext(context); }
};

// The window's own GL context, current on the loop's thread; the engine draws into it as into a host's.
class GlesSurface : public WindowSurface {
public:
    GlesSurface(SDL_Window* window, SDL_GLContext context)
        : m_window(window), m_context{context}, m_canvas(m_device, 0, drawableSize()) {}
    engine::RenderBackend& backend() override {
        // The window can be resized between frames, so the canvas takes the current pixel size on
        // each call, not just at construction.
        m_canvas.setOutputSize(drawableSize());
        return m_canvas;
    }
    void present() override { SDL_GL_SwapWindow(m_window); }
    bool ready() const { return m_device.ready(); }

private:
    engine::PixelSize drawableSize() const {
        engine::PixelSize size;
        SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
        return size;
    }

    // Comes before m_canvas because members are built in this order and m_canvas's initializer
    // calls drawableSize(), which reads m_window.
    SDL_Window* m_window;
    GlContextOwner m_context;
    engine::GlesDevice m_device;
    engine::GlesCanvas m_canvas;
};

} // namespace

Uint32 WindowSurface::windowFlags(bool gles) {
    if (!gles)
        return SDL_WINDOW_RESIZABLE;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    return SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL;
}

std::unique_ptr<WindowSurface> WindowSurface::create(SDL_Window* window, bool gles, std::string& error) {
    if (!gles) {
        SDL_Renderer* renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // The software fallback is requested without vsync, so present() may return at once there.
        if (!renderer)
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
            return nullptr;
        }
        return std::make_unique<SdlSurface>(renderer);
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot make an OpenGL ES 2 context for the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    // From here the surface owns the context, so when the check below fails, dropping the surface
    // also deletes the context.
    auto surface = std::make_unique<GlesSurface>(window, context);
    if (!surface->ready()) {
        error = "the window's OpenGL ES 2 context cannot compile the engine's shaders (see the log)";
        return nullptr;
    }
    return surface;
}
