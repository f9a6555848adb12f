#include "engine/render/GlesTextures.h"

#include "engine/base/Log.h"
#include "engine/textures/Texture.h"

#include <SDL.h>

namespace engine {

namespace {

void deleteIfKnown(GLuint name) {
    if (name && glIsTexture(name))
        glDeleteTextures(1, &name);
}

} // namespace

GlesTexture GlesTextures::create(const Texture& texture) {
    SDL_Surface* surface = texture.surface();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->w > largest || surface->h > largest) {
        log("cannot draw picture %s: no pixels of a size GL takes", texture.name().c_str());
        return {};
    }
    // GLES 2 takes RGBA bytes; the pictures are ARGB8888 words.
    m_pixels.resize(static_cast<std::size_t>(surface->w) * surface->h * 4);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, m_pixels.data(), surface->w * 4) != 0) {
        log("cannot draw picture %s: %s", texture.name().c_str(), SDL_GetError());
        return {};
    }
    // Premultiplied texels filter without dark fringes and blend with one multiply less. An opaque
    // picture at full opacity needs no blending at all, which spares the rasteriser reading the target.
    bool opaque = true;
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
        const unsigned alpha = m_pixels[i + 3];
        if (alpha == 0xff)
            continue;
        opaque = false;
        for (std::size_t c = i; c < i + 3; ++c)
            m_pixels[c] = static_cast<std::uint8_t>((m_pixels[c] * alpha + 127) / 255);
    }
    // A picture first drawn in mid-frame must not leave its binding to the batch still waiting to go out
    // with the texture bound before (the device's cache holds that one).
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        log("cannot draw picture %s: GL refused its %d x %d pixels", texture.name().c_str(), surface->w,
            surface->h);
        glDeleteTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        return {};
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    ++m_uploads;
    std::shared_ptr<const GlesCoverage> coverage;
    if (!opaque) {
        auto cells = std::make_shared<const GlesCoverage>(m_pixels.data(), surface->w, surface->h);
        if (cells->useful())
            coverage = std::move(cells);
    }
    return {name, opaque, std::move(coverage)};
}

const GlesTexture& GlesTextures::textureFor(const Texture& texture) {
    auto found = m_entries.find(texture.id());
    if (found != m_entries.end()) {
        found->second.lastFrame = m_frame;
        return found->second.texture;
    }
    // A failed upload is remembered too, so it is logged once and not retried every frame.
    return m_entries.emplace(texture.id(), Entry{create(texture), m_frame}).first->second.texture;
}

void GlesTextures::keep(const Texture& texture) {
    auto found = m_entries.find(texture.id());
    if (found != m_entries.end())
        found->second.lastFrame = m_frame;
}

void GlesTextures::upload(const Texture& texture) {
    Entry& entry = m_entries[texture.id()];
    deleteIfKnown(entry.texture.name);
    entry.texture = create(texture);
    entry.lastFrame = m_frame;
}

void GlesTextures::releaseAll() {
    for (auto& [id, entry] : m_entries)
        deleteIfKnown(entry.texture.name);
    m_entries.clear();
}

void GlesTextures::endFrame() {
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.lastFrame > kKeepFrames) {
            deleteIfKnown(it->second.texture.name);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
