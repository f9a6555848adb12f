#pragma once
#include "engine/render/GlesDevice.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTarget.h"

#include <vector>

namespace engine {

// The backend over OpenGL ES 2: quads go out in batches, one draw call for each run of quads of one
// texture, blending and filter (GlesBatch). Axis-aligned quads land on whole pixels as the SDL backend
// places them, so the two backends agree; turned quads are drawn as they are. Every call needs the
// device's context current.
class GlesCanvas : public RenderBackend {
public:
    // Draws into `framebuffer` (0: the context's own surface) of `size` pixels. The device is not owned.
    GlesCanvas(GlesDevice& device, GLuint framebuffer, PixelSize size);
    GlesCanvas(const GlesCanvas&) = delete;
    GlesCanvas& operator=(const GlesCanvas&) = delete;

    // The surface changed size (the host's renderer reports it).
    void setOutputSize(PixelSize size) { m_size = size; }
    PixelSize outputSize() const override { return m_size; }
    void setView(const Transform& worldToPixels) override { m_view = worldToPixels; }
    void clear(Rgba color) override;
    void drawTexture(const Texture& texture, const Rect& source, Size destSize, const Transform& world,
                     Tint tint, BlendMode blend = BlendMode::Alpha) override;
    void drawQuads(const Texture& texture, const Quad* quads, std::size_t count, BlendMode blend) override;
    void keep(const Texture& texture) override;
    // Sends what is batched and closes the frame (texture bookkeeping).
    void endFrame() override;
    // Sends what is batched, keeping the frame open.
    void flush();
    // Sends what is batched and reads the whole output back, rows upright.
    Image readPixels();

private:
    void append(const GlesBatch& batch, const Vec2 (&corners)[4], const float (&uv)[8], Tint tint);
    // An aligned quad in pieces along its texture's cells: clear ones left out, opaque ones unblended.
    void appendCells(const GlesCoverage& cells, const GlesBatch& batch, const Vec2 (&corners)[4],
                     const Rect& source, Size texels, Tint tint);
    bool offOutput(const Vec2 (&corners)[4]) const;

    GlesDevice& m_device;
    GLuint m_framebuffer;
    PixelSize m_size;
    Transform m_view;
    std::vector<GlesVertex> m_batch;
    GlesBatch m_batchKey;
    std::vector<GlesCellRect> m_blocks; // kept between pictures
};

} // namespace engine
