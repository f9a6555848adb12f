#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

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

// An offscreen picture of W x H pixels that node trees are drawn into (software renderer, no window).
class RenderTarget {
public:
    RenderTarget(int width, int height);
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

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
