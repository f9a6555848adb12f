#pragma once
#include "engine/textures/VisibleCells.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

struct SDL_Surface;

namespace engine {

// Pixels of a picture in memory (ARGB8888), shared by the sprites that show it.
// Each texture has an id that is never reused, so a renderer can cache its own copy by id.
class Texture {
public:
    // Takes ownership of the surface (converted to ARGB8888 when it is not).
    Texture(SDL_Surface* surface, std::string name, bool placeholder = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A loaded picture file, or nullptr when it cannot be read (nothing logged).
    static std::shared_ptr<Texture> loadFile(const std::string& fullPath, const std::string& name);
    // Decodes picture bytes (PNG, JPEG, TIFF) with SDL2_image, or nullptr.
    static std::shared_ptr<Texture> loadMemory(const void* data, std::size_t size, const std::string& name);
    // The visible stand-in for a missing picture: a fixed 64 x 64 magenta and black checker.
    static std::shared_ptr<Texture> placeholder(const std::string& name);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::string& name() const { return m_name; }
    bool isPlaceholder() const { return m_placeholder; }
    // Every pixel has alpha 255 (worked out on first use, or beside the decoding).
    bool isOpaque() const;
    // What the decoder found out already.
    void setOpaque(bool opaque) { m_opaque = opaque ? 1 : 0; }
    // The part that shows when blended (worked out on first use, or beside the decoding).
    const VisibleCells& visibleCells() const;
    void setVisibleCells(VisibleCells cells) {
        m_cells = std::move(cells);
        m_cellsKnown = true;
    }
    std::uint64_t id() const { return m_id; }
    // The serial of the decoding ahead its pixels came from (TextureCache::AheadPicture), 0 when none:
    // a renderer that uploaded those pixels before the texture existed finds its copy by it.
    std::uint64_t aheadSerial() const { return m_aheadSerial; }
    void setAheadSerial(std::uint64_t serial) { m_aheadSerial = serial; }
    SDL_Surface* surface() const { return m_surface; }

    // The surface in ARGB8888 (the same one when it is, else a converted copy; the given one is freed).
    static SDL_Surface* toArgb(SDL_Surface* surface);
    // True when every pixel of the surface has alpha 255.
    static bool allOpaque(SDL_Surface* surface);

private:
    SDL_Surface* m_surface = nullptr;
    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    bool m_placeholder = false;
    mutable int m_opaque = -1; // -1 not yet known
    mutable VisibleCells m_cells;
    mutable bool m_cellsKnown = false;
    std::uint64_t m_id = 0;
    std::uint64_t m_aheadSerial = 0;
};

} // namespace engine
