#pragma once
#include "engine/textures/VisibleCells.h"

#include <cstddef>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class Texture;

// A picture decoded (on any thread) and not yet a Texture: ARGB8888 pixels, with whether every pixel is
// opaque and which part shows worked out beside the decoding. Move-only; frees its pixels unless they became
// a texture.
class DecodedPicture {
public:
    DecodedPicture() = default;
    ~DecodedPicture();
    DecodedPicture(DecodedPicture&& other) noexcept;
    DecodedPicture& operator=(DecodedPicture&& other) noexcept;
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    // A picture file (PNG, JPEG, TIFF) through SDL2_image; empty when it cannot be read.
    static DecodedPicture fromFile(const std::string& path);
    // Picture bytes; empty when they are no picture.
    static DecodedPicture fromMemory(const void* data, std::size_t size);

    explicit operator bool() const { return m_surface != nullptr; }
    // The pixels, still owned by this picture (read them on the frame thread once decoded).
    SDL_Surface* surface() const { return m_surface; }
    bool isOpaque() const { return m_opaque; }
    // A new texture of these pixels, its id given now (call it on the frame thread, in the order the
    // textures are asked for); nullptr when empty. Leaves this picture empty.
    std::shared_ptr<Texture> toTexture(const std::string& name);

private:
    static DecodedPicture adopt(SDL_Surface* decoded);

    SDL_Surface* m_surface = nullptr;
    bool m_opaque = false;
    VisibleCells m_cells;
};

} // namespace engine
