#pragma once
#include "engine/base/Geometry.h"

#include <cstdint>

namespace engine {

class Texture;

enum class BlendMode { Alpha, Additive };

// Colour and opacity applied to a drawn texture.
struct Tint {
    Color3 color;
    std::uint8_t opacity = 255;
};

// Where nodes draw themselves. The renderer implements it over SDL2; nodes only describe quads.
class Canvas {
public:
    virtual ~Canvas() = default;
    // Draws the part `source` (in texture pixels, origin top left) of the texture onto the quad that
    // `world` makes of the rectangle (0, 0, destSize) in the node's space (origin bottom left, y up).
    virtual void drawTexture(const Texture& texture, const Rect& source, Size destSize,
                             const Transform& world, Tint tint, BlendMode blend = BlendMode::Alpha) = 0;
    // Draws many textured quads at once (particles): corners in world space, counter-clockwise from bottom
    // left.
    struct Quad {
        Vec2 corners[4];
        Tint tint;
    };
    virtual void drawQuads(const Texture& texture, const Quad* quads, std::size_t count, BlendMode blend) = 0;
};

} // namespace engine
