/*
 * Decodes a picture file or picture bytes and works out opacity and visible cells right beside the
 * decoding, so that making the texture later needs no pixel scan. Both entry points pass
 * SDL_image's surface to adopt(), which turns a failed decode into an empty picture. toTexture()
 * hands on the surface with those findings and can give a texture only once.
 */
#include "engine/textures/DecodedPicture.h"

#include "engine/textures/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

namespace engine {

namespace {

// Loads the decoders up front so the first picture does not pay for it; harmless when it fails.
void initDecoders() {
    // A function-local static is initialised once, even when several workers decode their first
    // picture together.
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF);
        return true;
    }();
    (void)done;
}

} // namespace

DecodedPicture::~DecodedPicture() {
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

DecodedPicture::DecodedPicture(DecodedPicture&& other) noexcept
    : m_surface(std::exchange(other.m_surface, nullptr)), m_opaque(other.m_opaque),
      m_cells(std::move(other.m_cells)) {}

DecodedPicture& DecodedPicture::operator=(DecodedPicture&& other) noexcept {
    if (this != &other) {
        if (m_surface)
            SDL_FreeSurface(m_surface);
        m_surface = std::exchange(other.m_surface, nullptr);
        m_opaque = other.m_opaque;
        m_cells = std::move(other.m_cells);
    }
    return *this;
}

DecodedPicture DecodedPicture::adopt(SDL_Surface* decoded) {
    DecodedPicture picture;
    if (!decoded)
        return picture;
    // toArgb() either returns this surface or frees it, so `decoded` must not be touched
    // afterwards.
    picture.m_surface = Texture::toArgb(decoded);
    if (picture.m_surface) {
        picture.m_opaque = Texture::allOpaque(picture.m_surface);
        // Opaque pictures keep default cells, as Texture::visibleCells() does for them.
        if (!picture.m_opaque)
            picture.m_cells = VisibleCells(picture.m_surface);
    }
    return picture;
}

DecodedPicture DecodedPicture::fromFile(const std::string& path) {
    initDecoders();
    return adopt(IMG_Load(path.c_str()));
}

DecodedPicture DecodedPicture::fromMemory(const void* data, std::size_t size) {
    if (!data || size == 0)
        return {};
    initDecoders();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw)
        return {};
    // The 1 makes SDL_image close `rw`, on failure too.
    return adopt(IMG_Load_RW(rw, 1));
}

std::shared_ptr<Texture> DecodedPicture::toTexture(const std::string& name) {
    if (!m_surface)
        return nullptr;
    auto texture = std::make_shared<Texture>(std::exchange(m_surface, nullptr), name, false);
    texture->setOpaque(m_opaque);
    texture->setVisibleCells(std::move(m_cells));
    return texture;
}

} // namespace engine
