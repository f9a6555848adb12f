#pragma once
#include "engine/director/GLState.h"
#include "engine/render/GlesProgram.h"
#include "engine/render/GlesTextures.h"
#include "engine/render/RenderBackend.h"

#include <GLES2/gl2.h>

#include <cstdint>

namespace engine {

// One vertex of a drawn quad: output pixels, texture coordinates, tint (premultiplied by its opacity).
struct GlesVertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
};

// How a batch blends: Copy is Alpha for opaque pictures at full opacity, with blending off.
enum class GlesBlend { Copy, Alpha, Additive };

// What one draw call shares: the texture, the blending, the filter (nearest where every quad shows its
// texels 1:1 on whole pixels, where it gives what linear gives, only cheaper) and the program.
struct GlesBatch {
    GLuint texture = 0;
    GlesBlend blend = GlesBlend::Alpha;
    bool nearest = false;
    bool tinted = true; // some quad has a colour or an opacity below 255
    friend bool operator==(const GlesBatch&, const GlesBatch&) = default;
};

// The engine's drawing state in the GL context current on the drawing thread: the shader programs, the
// quad buffers, the textures and a cache of the bindings, so that unchanged state is not set again.
// While it lives it is the GLState handler: a renderer restart (new context) rebuilds it in place.
// Every call must come with its context current.
class GlesDevice : public GLStateHandler {
public:
    static constexpr std::size_t kMostQuads = 4096; // per draw call

    // Sets everything up in the context current now and registers as the GLState handler.
    GlesDevice();
    // Deletes what the current context knows of its objects; unregisters.
    ~GlesDevice() override;
    GlesDevice(const GlesDevice&) = delete;
    GlesDevice& operator=(const GlesDevice&) = delete;

    // The registered device, or nullptr.
    static GlesDevice* active();
    // True when some GL context is current on the calling thread.
    static bool contextIsCurrent();
    // The programs linked and the buffers made: drawing can work.
    bool ready() const {
        return m_tinted.id() != 0 && m_plain.id() != 0 && m_vertexBuffer != 0 && m_indexBuffer != 0;
    }

    void invalidateStateCache() override;
    void reloadDefaultShaders() override;
    void initPrimitives() override;
    void reloadTextures() override;
    void setDefaultValues() override;

    // Makes `framebuffer` (0: the context's own surface) of `size` pixels the output.
    void bindOutput(GLuint framebuffer, PixelSize size);
    void clear(Rgba color);
    // Draws `quads` quads (4 vertices each, counter-clockwise) of one batch in one call.
    void drawQuads(const GlesBatch& batch, const GlesVertex* vertices, std::size_t quads);
    GlesTextures& textures() { return m_textures; }

private:
    struct Cache {
        GLuint program = kUnknown;
        GLuint texture = kUnknown;
        bool nearest = false;
        int blend = -1;
        GLuint framebuffer = kUnknown;
        PixelSize viewport{-1, -1};
        PixelSize scaleFor[2] = {{-1, -1}, {-1, -1}}; // of the plain and the tinted program
        bool attributes = false;
    };
    static constexpr GLuint kUnknown = ~0u;
    void releaseBuffers();

    GlesProgram m_plain;
    GlesProgram m_tinted;
    GlesTextures m_textures;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    Cache m_cache;
};

} // namespace engine
