/*
 * Holds a picture's ARGB8888 surface and answers what a renderer asks about it. Loading goes
 * through DecodedPicture, which hands over opacity and visible cells already known; for other
 * surfaces, such as the placeholder's, they are computed at the first question and kept. The
 * constructor and toArgb() take over the surface given to them, and the destructor frees what is
 * left.
 */
#include "engine/textures/Texture.h"

#include "engine/textures/DecodedPicture.h"

#include <SDL.h>

#include <atomic>

namespace engine {

namespace {

// Atomic, so textures made on different threads still get distinct ids. Counting from 1 leaves 0
// free for TextureCache to list decoded pixels that have no texture yet.
std::atomic<std::uint64_t> s_nextId{1};

constexpr int kPlaceholderSide = 64;
constexpr int kPlaceholderSquare = 8;

} // namespace

Texture::Texture(SDL_Surface* surface, std::string name, bool placeholder)
    : m_name(std::move(name)), m_placeholder(placeholder), m_id(s_nextId++) {
    // A null surface or a failed conversion leaves the texture without pixels, its size 0 x 0.
    m_surface = toArgb(surface);
    if (m_surface) {
        m_width = m_surface->w;
        m_height = m_surface->h;
    }
}

Texture::~Texture() {
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

SDL_Surface* Texture::toArgb(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888)
        return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // The source goes even when the conversion failed, so the caller has nothing to free in either
    // case.
    SDL_FreeSurface(surface);
    return converted;
}

bool Texture::allOpaque(SDL_Surface* surface) {
    if (!surface)
        return false;
    if (!SDL_ISPIXELFORMAT_ALPHA(surface->format->format))
        return true;
    // Alpha in another layout is not examined: false here means "not known to be opaque".
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        // Rows are stepped by pitch, in bytes, since a row may be padded beyond its w * 4 bytes of
        // pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // Alpha is the top byte: 0x80FF0000 gives 0x80 and ends the scan.
            if ((row[x] >> 24) != 0xff) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return opaque;
}

bool Texture::isOpaque() const {
    if (m_opaque < 0)
        m_opaque = allOpaque(m_surface) ? 1 : 0;
    return m_opaque == 1;
}

const VisibleCells& Texture::visibleCells() const {
    if (!m_cellsKnown) {
        // An opaque picture shows whole.
        if (!isOpaque())
            m_cells = VisibleCells(m_surface);
        m_cellsKnown = true;
    }
    return m_cells;
}

std::shared_ptr<Texture> Texture::loadFile(const std::string& fullPath, const std::string& name) {
    return DecodedPicture::fromFile(fullPath).toTexture(name);
}

std::shared_ptr<Texture> Texture::loadMemory(const void* data, std::size_t size, const std::string& name) {
    return DecodedPicture::fromMemory(data, size).toTexture(name);
}

std::shared_ptr<Texture> Texture::placeholder(const std::string& name) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSide, kPlaceholderSide, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
        const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
        for (int y = 0; y < kPlaceholderSide; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < kPlaceholderSide; ++x) {
                // Pixel (8, 0) lies in square 1 + 0, odd, so black; (8, 8) gives 1 + 1, even, so
                // magenta.
                bool odd = ((x / kPlaceholderSquare) + (y / kPlaceholderSquare)) % 2 != 0;
                row[x] = odd ? black : magenta;
            }
        }
    }
    return std::make_shared<Texture>(surface, name, true);
}

} // namespace engine
