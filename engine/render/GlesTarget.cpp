#include "engine/base/Log.h"
#include "engine/render/GlesCanvas.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/RenderTargetImpl.h"

namespace engine {

namespace {

// A framebuffer object with an RGBA texture of the target's size, drawn through its own canvas.
struct GlesTarget : RenderTarget::Impl {
    GlesDevice& device;
    GLuint framebuffer = 0;
    GLuint color = 0;
    std::unique_ptr<GlesCanvas> canvas;
    std::unique_ptr<NodeRenderer> nodes;

    explicit GlesTarget(GlesDevice& d) : device(d) {}
    ~GlesTarget() override {
        nodes.reset();
        canvas.reset();
        // Names of a lost context are only forgotten.
        if (framebuffer && glIsFramebuffer(framebuffer))
            glDeleteFramebuffers(1, &framebuffer);
        if (color && glIsTexture(color))
            glDeleteTextures(1, &color);
        device.invalidateStateCache(); // the bindings of the target are gone
    }
    bool valid() const override { return canvas != nullptr; }

    void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) override {
        canvas->clear({r, g, b, a});
    }

    // GL draws every picture at its final scale, so a tree is drawn the same over a cleared target or not.
    void draw(Node& root) override { nodes->draw(root); }

    Image readPixels() override { return canvas->readPixels(); }
    std::size_t lastDrawCalls() const override { return canvas->lastFrameDrawCalls(); }
};

} // namespace

std::unique_ptr<RenderTarget::Impl> makeGlesTarget(GlesDevice& device, int width, int height) {
    auto target = std::make_unique<GlesTarget>(device);
    target->width = width;
    target->height = height;
    if (!device.ready()) {
        log("cannot create a render target of %d x %d: no GL device", width, height);
        return target;
    }
    // The colour attachment is a texture.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width <= 0 || height <= 0 || width > largest || height > largest) {
        log("cannot create a render target of %d x %d: GL takes at most %d", width, height, largest);
        return target;
    }
    glGenTextures(1, &target->color);
    glBindTexture(GL_TEXTURE_2D, target->color);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &target->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->color, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Binding by hand passed the device's cache by.
    device.invalidateStateCache();
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("cannot create a render target of %d x %d: framebuffer status 0x%x", width, height, status);
        return target;
    }
    target->canvas = std::make_unique<GlesCanvas>(device, target->framebuffer, PixelSize{width, height});
    target->nodes = std::make_unique<NodeRenderer>(*target->canvas);
    target->clear(0, 0, 0, 0);
    return target;
}

} // namespace engine
