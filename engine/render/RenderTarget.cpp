#include "engine/render/RenderTarget.h"

#include "engine/base/Log.h"
#include "engine/render/GlesDevice.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/RenderTargetImpl.h"
#include "engine/render/SdlCanvas.h"

#include <SDL.h>

namespace engine {

namespace {

struct SoftwareTarget : RenderTarget::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlCanvas> canvas;
    std::unique_ptr<NodeRenderer> nodes;
    // While nothing but the clear colour is meant to be on the surface, a frame may be drawn with
    // drawFrame, which paints every pixel: the clear itself waits for a read before any frame.
    bool onlyBackground = true;
    Rgba background{0, 0, 0, 0};

    ~SoftwareTarget() override {
        nodes.reset();
        canvas.reset(); // its textures belong to the renderer
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
    }
    bool valid() const override { return renderer != nullptr; }

    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) override {
        background = {r, g, b, a};
        onlyBackground = true;
    }

    void draw(Node& root) override {
        if (onlyBackground)
            nodes->drawFrame(root, background);
        else
            nodes->draw(root);
        onlyBackground = false;
        SDL_RenderFlush(renderer); // the surface holds the picture when draw returns
    }

    std::size_t lastDrawCalls() const override { return canvas->lastFrameDrawCalls(); }

    Image readPixels() override {
        if (onlyBackground)
            canvas->clear(background);
        SDL_RenderFlush(renderer);
        Image image;
        image.width = width;
        image.height = height;
        image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
        // The surface's rows run top to bottom already; RGBA32 is R, G, B, A in memory on every byte order.
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4);
        return image;
    }
};

} // namespace

std::unique_ptr<RenderTarget::Impl> makeSoftwareTarget(int width, int height) {
    auto target = std::make_unique<SoftwareTarget>();
    target->width = width;
    target->height = height;
    // ARGB8888 matches the textures' format, so the software renderer takes its fast blitters.
    target->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target->surface)
        target->renderer = SDL_CreateSoftwareRenderer(target->surface);
    if (!target->renderer) {
        log("cannot create a render target of %d x %d: %s", width, height, SDL_GetError());
        return target;
    }
    target->canvas = std::make_unique<SdlCanvas>(target->renderer);
    target->nodes = std::make_unique<NodeRenderer>(*target->canvas);
    target->clear(0, 0, 0, 0);
    return target;
}

namespace {

// The device drawing the frames in the current context, or nullptr (then the software renderer draws).
GlesDevice* currentDevice() {
    GlesDevice* device = GlesDevice::active();
    return device && device->ready() && GlesDevice::contextIsCurrent() ? device : nullptr;
}

} // namespace

RenderTarget::RenderTarget(int width, int height) : RenderTarget(width, height, currentDevice()) {}

RenderTarget::RenderTarget(int width, int height, GlesDevice* device)
    : m_impl(device ? makeGlesTarget(*device, width, height) : makeSoftwareTarget(width, height)),
      m_gles(device != nullptr) {}

RenderTarget::~RenderTarget() = default;

void RenderTarget::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (m_impl->valid())
        m_impl->clear(r, g, b, a);
}

void RenderTarget::draw(Node& root) {
    if (m_impl->valid())
        m_impl->draw(root);
}

Image RenderTarget::readPixels() const {
    return m_impl->valid() ? m_impl->readPixels() : Image{};
}

std::size_t RenderTarget::lastDrawCalls() const {
    return m_impl->valid() ? m_impl->lastDrawCalls() : 0;
}

int RenderTarget::width() const {
    return m_impl->width;
}

int RenderTarget::height() const {
    return m_impl->height;
}

} // namespace engine
