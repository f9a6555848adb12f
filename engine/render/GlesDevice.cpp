#include "engine/render/GlesDevice.h"

#include "engine/director/Director.h"
#include "engine/textures/TextureCache.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

namespace {

GlesDevice* s_active = nullptr;

void deleteBufferIfKnown(GLuint& name) {
    if (name && glIsBuffer(name))
        glDeleteBuffers(1, &name);
    name = 0;
}

} // namespace

GlesDevice::GlesDevice() {
    reloadDefaultShaders();
    initPrimitives();
    setDefaultValues();
    s_active = this;
    GLState::setHandler(this);
}

GlesDevice::~GlesDevice() {
    if (GLState::handler() == this)
        GLState::setHandler(nullptr);
    if (s_active == this)
        s_active = nullptr;
    m_textures.releaseAll();
    releaseBuffers();
    m_plain.release();
    m_tinted.release();
}

GlesDevice* GlesDevice::active() {
    return s_active;
}

bool GlesDevice::contextIsCurrent() {
    // Without a current context GL answers nothing at all.
    return glGetString(GL_VERSION) != nullptr;
}

void GlesDevice::invalidateStateCache() {
    m_cache = Cache{};
}

void GlesDevice::reloadDefaultShaders() {
    // A restart comes in a new context: the old names are gone with the old one, and the same numbers
    // may name the host's objects now, so nothing is deleted.
    m_plain.forget();
    m_tinted.forget();
    m_plain.build(false);
    m_tinted.build(true);
    m_cache.program = kUnknown;
    m_cache.scaleFor[0] = m_cache.scaleFor[1] = {-1, -1};
}

void GlesDevice::releaseBuffers() {
    deleteBufferIfKnown(m_vertexBuffer);
    deleteBufferIfKnown(m_indexBuffer);
}

void GlesDevice::initPrimitives() {
    // As for the shaders: the old buffers are forgotten, not deleted.
    m_vertexBuffer = 0;
    m_indexBuffer = 0;
    // Every batch is a run of quads: one index pattern serves them all.
    std::vector<GLushort> indices;
    indices.reserve(kMostQuads * 6);
    for (std::size_t q = 0; q < kMostQuads; ++q) {
        const auto base = static_cast<GLushort>(q * 4);
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(base + i));
    }
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMostQuads * 4 * sizeof(GlesVertex)), nullptr,
                 GL_STREAM_DRAW);
    m_cache.attributes = false;
}

void GlesDevice::reloadTextures() {
    // The old names went with their context; every cached picture is uploaded again now, and any
    // other texture (labels, particles) on its next draw.
    m_textures.forgetAll();
    Director::instance().getTextureCache().forEachTexture([this](const Texture& t) { m_textures.upload(t); });
    m_cache.texture = kUnknown;
}

void GlesDevice::setDefaultValues() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glClearColor(0, 0, 0, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    m_cache.blend = -1;
}

void GlesDevice::bindOutput(GLuint framebuffer, PixelSize size) {
    if (m_cache.framebuffer != framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        m_cache.framebuffer = framebuffer;
    }
    if (m_cache.viewport.width != size.width || m_cache.viewport.height != size.height) {
        glViewport(0, 0, size.width, size.height);
        m_cache.viewport = size;
    }
}

void GlesDevice::clear(Rgba color) {
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesDevice::drawQuads(const GlesBatch& batch, const GlesVertex* vertices, std::size_t quads) {
    if (!ready() || quads == 0)
        return;
    const GlesProgram& program = batch.tinted ? m_tinted : m_plain;
    if (m_cache.program != program.id()) {
        glUseProgram(program.id());
        m_cache.program = program.id();
    }
    const PixelSize size = m_cache.viewport;
    PixelSize& scaleFor = m_cache.scaleFor[batch.tinted ? 1 : 0];
    if (scaleFor.width != size.width || scaleFor.height != size.height) {
        glUniform2f(program.pixelScale(), 2.0f / static_cast<float>(size.width),
                    -2.0f / static_cast<float>(size.height));
        scaleFor = size;
    }
    if (m_cache.texture != batch.texture || m_cache.nearest != batch.nearest) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // The filter is the texture's own state: set with every change of texture.
        const GLint filter = batch.nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        m_cache.texture = batch.texture;
        m_cache.nearest = batch.nearest;
    }
    const GlesBlend blend = batch.blend;
    if (m_cache.blend != static_cast<int>(blend)) {
        // The SDL backend's blending of straight alpha, from premultiplied fragments: colour over, alpha
        // accumulates; additive adds the weighted colour and leaves alpha.
        if (blend == GlesBlend::Copy) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            if (blend == GlesBlend::Additive)
                glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        m_cache.blend = static_cast<int>(blend);
    }
    if (!m_cache.attributes) {
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(GlesVertex));
        glEnableVertexAttribArray(GlesProgram::kPosition);
        glEnableVertexAttribArray(GlesProgram::kTexCoord);
        glEnableVertexAttribArray(GlesProgram::kColor);
        glVertexAttribPointer(GlesProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(GlesVertex, x)));
        glVertexAttribPointer(GlesProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(GlesVertex, u)));
        glVertexAttribPointer(GlesProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(GlesVertex, r)));
        m_cache.attributes = true;
    }
    for (std::size_t done = 0; done < quads;) {
        const std::size_t n = std::min(quads - done, kMostQuads);
        // New storage each call: the driver need not wait for the draw that still reads the old.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * 4 * sizeof(GlesVertex)),
                     vertices + done * 4, GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr);
        done += n;
    }
}

} // namespace engine
