#pragma once
#include "engine/render/RenderTarget.h"

#include <memory>

namespace engine {

class GlesDevice;

// What a render target draws with: software pixels, or a framebuffer object of the current GL context.
struct RenderTarget::Impl {
    virtual ~Impl() = default;
    virtual bool valid() const = 0;
    virtual void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) = 0;
    virtual void draw(Node& root) = 0;
    virtual Image readPixels() = 0;
    virtual std::size_t lastDrawCalls() const = 0;

    int width = 0;
    int height = 0;
};

// An SDL software renderer over a surface of the target's size.
std::unique_ptr<RenderTarget::Impl> makeSoftwareTarget(int width, int height);
// A framebuffer object with a colour texture in the device's context, read back upright.
std::unique_ptr<RenderTarget::Impl> makeGlesTarget(GlesDevice& device, int width, int height);

} // namespace engine
