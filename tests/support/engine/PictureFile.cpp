/*
 * Decodes a picture and converts it to RGBA byte order whatever its stored format, then copies it
 * into a tightly packed image. Each surface is freed once its pixels have been taken over.
 */
#include "tests/support/engine/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace enginetest {

engine::Image loadPicture(const std::string& path) {
    engine::Image image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because a surface's pitch may exceed width * 4, while the image has no
    // padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace enginetest
