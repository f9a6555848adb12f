#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlAheadCopies.h"
#include "engine/render/SdlStretch.h"
#include "engine/textures/VisibleCells.h"

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// The backend over an SDL_Renderer (a window's or a software one). Keeps its own SDL_Texture copy of each
// Texture it draws, by Texture::id(); copies not drawn for a while are dropped at endFrame().
// Axis-aligned quads go through SDL_RenderCopy (the software renderer blits them); any other quad
// goes through SDL_RenderGeometry. A squeezed root is drawn at 1:1 and stretched once (SdlStretch).
class SdlCanvas : public RenderBackend {
public:
    // The renderer is not owned and must outlive the canvas.
    explicit SdlCanvas(SDL_Renderer* renderer);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    PixelSize outputSize() const override;
    void setView(const Transform& worldToPixels) override { m_view = worldToPixels; }
    const Transform& view() const { return m_view; }
    void clear(Rgba color) override;
    bool beginStretchedRoot(const Transform& rootWorld, const Transform& view, Rgba background,
                            Transform& rootView) override;
    void endStretchedRoot() override;
    SDL_Renderer* renderer() const { return m_renderer; }

    void drawTexture(const Texture& texture, const Rect& source, Size destSize, const Transform& world,
                     Tint tint, BlendMode blend = BlendMode::Alpha) override;
    void drawQuads(const Texture& texture, const Quad* quads, std::size_t count, BlendMode blend) override;

    void keep(const Texture& texture) override;
    // Closes a frame: lets go of the copies of textures not drawn during the last kKeepFrames frames (they
    // are destroyed a few a frame, as SdlAheadCopies does).
    void endFrame() override;
    // Texture copies held now.
    std::size_t cachedTextureCount() const { return m_cache.size(); }
    // Uploads pictures decoded ahead, in the order named, about kAheadBytesPerFrame a call (see
    // SdlAheadCopies::update); copies whose pixels the cache no longer holds are let go of.
    void uploadAhead(const TextureCache& cache) override;
    // Copies uploaded ahead and not drawn yet.
    std::size_t aheadTextureCount() const { return m_aheadCopies.count(); }

    static constexpr std::uint64_t kKeepFrames = 30;
    static constexpr std::size_t kAheadBytesPerFrame = SdlAheadCopies::kBytesPerFrame;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        bool opaque = false; // every pixel has alpha 255: alpha blending can be a plain copy
        std::uint64_t lastFrame = 0;
        std::vector<PixelRect> visible; // when not empty, what a copy texel for texel needs to blend
    };
    Entry* entryFor(const Texture& texture);
    void prepare(const Entry& entry, Tint tint, BlendMode blend, bool allowCopy) const;
    void copyRect(const Entry& entry, const SDL_Rect& source, Vec2 p0, Vec2 p1, bool flipX, bool flipY);
    void copyVisible(const Entry& entry, const SDL_Rect& source, const SDL_Rect& dest);
    void flushGeometry(const Entry& entry, BlendMode blend);

    SDL_Renderer* m_renderer;
    Transform m_view;
    std::unordered_map<std::uint64_t, Entry> m_cache;
    SdlAheadCopies m_aheadCopies;
    std::uint64_t m_frame = 0;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    SdlStretch m_stretch;
};

} // namespace engine
