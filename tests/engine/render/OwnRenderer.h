#pragma once
#include <SDL.h>

namespace mediatest {

// A software renderer over an ARGB8888 surface of its own, as a window front end would hand one over.
class OwnRenderer {
public:
    OwnRenderer(int width, int height)
        : m_surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          m_renderer(SDL_CreateSoftwareRenderer(m_surface)) {}
    ~OwnRenderer() {
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
    }
    OwnRenderer(const OwnRenderer&) = delete;
    OwnRenderer& operator=(const OwnRenderer&) = delete;
    SDL_Renderer* renderer() const { return m_renderer; }

private:
    SDL_Surface* m_surface;
    SDL_Renderer* m_renderer;
};

} // namespace mediatest
