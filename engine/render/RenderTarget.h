#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GlesDevice;
class Node;

// RGBA pixels read back from a render target, rows upright (top row first).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4

    // The pixel at (x, y), y counted from the top.
    std::uint32_t pixel(int x, int y) const; // 0xRRGGBBAA
    // Writes a PNG with its alpha channel; false on failure, its reason in `reason` when given, else logged.
    bool savePng(const std::string& path, std::string* reason = nullptr) const;
};

// An offscreen picture of W x H pixels that node trees are drawn into. Drawn by whatever draws the
// frames: with a GLES device active in the current context (a host's, or the GLES window), a
// framebuffer object of that context; otherwise the software renderer, no window needed.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    // With a device, a framebuffer object of its context (current while the target is used); with
    // nullptr, the software renderer.
    RenderTarget(int width, int height, GlesDevice* device);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Clears to transparent black (or the given colour).
    void clear(std::uint8_t r = 0, std::uint8_t g = 0, std::uint8_t b = 0, std::uint8_t a = 0);
    // Draws a tree (a scene with its anchor and scale, or any node) mapped from the director's
    // window size onto the target's pixels.
    void draw(Node& root);
    Image readPixels() const;
    int width() const;
    int height() const;
    // True when the target draws through GL.
    bool isGles() const { return m_gles; }
    // Draw calls the last draw() issued.
    std::size_t lastDrawCalls() const;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
    bool m_gles = false;
};

} // namespace engine
