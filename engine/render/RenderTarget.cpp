#include "engine/render/RenderTarget.h"

#include "engine/base/Log.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/SdlCanvas.h"

#include <SDL.h>

namespace engine {

struct RenderTarget::Impl {
    int width = 0;
    int height = 0;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlCanvas> canvas;
    std::unique_ptr<NodeRenderer> nodes;
    // While nothing but the clear colour is on the surface, a frame may be drawn with drawFrame.
    bool onlyBackground = true;
    Rgba background{0, 0, 0, 0};

    ~Impl() {
        nodes.reset();
        canvas.reset(); // its textures belong to the renderer
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
    }
};

RenderTarget::RenderTarget(int width, int height) : m_impl(std::make_unique<Impl>()) {
    m_impl->width = width;
    m_impl->height = height;
    // ARGB8888 matches the textures' format, so the software renderer takes its fast blitters.
    m_impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_impl->surface)
        m_impl->renderer = SDL_CreateSoftwareRenderer(m_impl->surface);
    if (!m_impl->renderer) {
        log("cannot create a render target of %d x %d: %s", width, height, SDL_GetError());
        return;
    }
    m_impl->canvas = std::make_unique<SdlCanvas>(m_impl->renderer);
    m_impl->nodes = std::make_unique<NodeRenderer>(*m_impl->canvas);
    clear();
}

RenderTarget::~RenderTarget() = default;

void RenderTarget::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (!m_impl->renderer)
        return;
    m_impl->background = {r, g, b, a};
    SDL_SetRenderDrawColor(m_impl->renderer, r, g, b, a);
    SDL_RenderClear(m_impl->renderer);
    m_impl->onlyBackground = true;
}

void RenderTarget::draw(Node& root) {
    if (!m_impl->nodes)
        return;
    if (m_impl->onlyBackground)
        m_impl->nodes->drawFrame(root, m_impl->background);
    else
        m_impl->nodes->draw(root);
    m_impl->onlyBackground = false;
    SDL_RenderFlush(m_impl->renderer); // the surface holds the picture when draw returns
}

Image RenderTarget::readPixels() const {
    Image image;
    if (!m_impl->renderer)
        return image;
    SDL_RenderFlush(m_impl->renderer);
    image.width = m_impl->width;
    image.height = m_impl->height;
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // The surface's rows run top to bottom already; RGBA32 is R, G, B, A in memory on every byte order.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, m_impl->surface->pixels,
                      m_impl->surface->pitch, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
    return image;
}

int RenderTarget::width() const {
    return m_impl->width;
}

int RenderTarget::height() const {
    return m_impl->height;
}

} // namespace engine
