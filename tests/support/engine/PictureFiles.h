#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace enginetest {

// Writes a picture of one colour (PNG, or JPEG when `jpeg`) and returns whether it was written.
inline bool writePicture(const std::string& path, int width, int height, SDL_Color color, bool jpeg = false) {
    SDL_Surface* surface = SDL_CreateRGBSurface(0, width, height, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    if (!surface)
        return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, color.r, color.g, color.b));
    const int result = jpeg ? IMG_SaveJPG(surface, path.c_str(), 95) : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return result == 0;
}

// The colour of a texture's pixel (x, y from the top left), from its ARGB8888 surface.
inline SDL_Color pixelOf(SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color color{};
    SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

} // namespace enginetest
