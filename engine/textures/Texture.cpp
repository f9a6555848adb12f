#include "engine/textures/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

namespace engine {

namespace {

std::atomic<std::uint64_t> s_nextId{1};

// Loads the decoders up front so the first picture does not pay for it; harmless when it fails.
void initDecoders() {
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF);
        return true;
    }();
    (void)done;
}

constexpr int kPlaceholderSide = 64;
constexpr int kPlaceholderSquare = 8;

} // namespace

Texture::Texture(SDL_Surface* surface, std::string name, bool placeholder)
    : m_name(std::move(name)), m_placeholder(placeholder), m_id(s_nextId++) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    m_surface = surface;
    if (m_surface) {
        m_width = m_surface->w;
        m_height = m_surface->h;
    }
}

Texture::~Texture() {
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

std::shared_ptr<Texture> Texture::loadFile(const std::string& fullPath, const std::string& name) {
    initDecoders();
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface)
        return nullptr;
    auto texture = std::make_shared<Texture>(surface, name);
    return texture->surface() ? texture : nullptr;
}

std::shared_ptr<Texture> Texture::loadMemory(const void* data, std::size_t size, const std::string& name) {
    if (!data || size == 0)
        return nullptr;
    initDecoders();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw)
        return nullptr;
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface)
        return nullptr;
    auto texture = std::make_shared<Texture>(surface, name);
    return texture->surface() ? texture : nullptr;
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
                bool odd = ((x / kPlaceholderSquare) + (y / kPlaceholderSquare)) % 2 != 0;
                row[x] = odd ? black : magenta;
            }
        }
    }
    return std::make_shared<Texture>(surface, name, true);
}

} // namespace engine
