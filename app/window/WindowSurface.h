#pragma once
#include "engine/render/RenderBackend.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>

// What the window loop draws into and shows: an SDL renderer, or an OpenGL ES 2 context of the window.
class WindowSurface {
public:
    virtual ~WindowSurface() = default;
    // The backend (the same one each call), sized to the window's drawable as it is now.
    virtual engine::RenderBackend& backend() = 0;
    // Shows what was drawn.
    virtual void present() = 0;

    // The window flags each kind of surface needs at the window's creation.
    static Uint32 windowFlags(bool gles);
    // The surface over the window; nothing, with `error` set, when the window cannot be drawn into.
    static std::unique_ptr<WindowSurface> create(SDL_Window* window, bool gles, std::string& error);
};
