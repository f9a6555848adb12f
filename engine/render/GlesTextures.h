#pragma once
#include "engine/render/GlesCoverage.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

// A texture as GL holds it: its name (0: it could not be uploaded), whether every pixel is opaque, and
// its clear and opaque cells (null when it has none worth drawing apart).
struct GlesTexture {
    GLuint name = 0;
    bool opaque = false;
    std::shared_ptr<const GlesCoverage> coverage;
};

// The GL textures of one context, by Texture::id(), each uploaded once from the texture's decoded
// picture. Textures not drawn for kKeepFrames frames are deleted at endFrame().
class GlesTextures {
public:
    static constexpr std::uint64_t kKeepFrames = 30;

    GlesTextures() = default;
    ~GlesTextures() { releaseAll(); }
    GlesTextures(const GlesTextures&) = delete;
    GlesTextures& operator=(const GlesTextures&) = delete;

    // The GL texture, uploaded now if it has none; name 0 when it cannot be (logged once). The reference
    // holds until the next upload or endFrame().
    const GlesTexture& textureFor(const Texture& texture);
    // Counts the texture as drawn this frame, if it has a GL texture (none is made).
    void keep(const Texture& texture);
    // Uploads the texture again (a new name), whether or not it had one.
    void upload(const Texture& texture);
    // Deletes the names the current context knows and forgets the others (they went with their context).
    void releaseAll();
    // Drops every name without a GL call, for a new context whose names may be its host's objects.
    void forgetAll() { m_entries.clear(); }
    // Closes a frame: deletes the textures not drawn during the last kKeepFrames frames.
    void endFrame();
    std::size_t count() const { return m_entries.size(); }
    // Uploads made so far (a test sees a restart upload again).
    std::size_t uploads() const { return m_uploads; }

private:
    struct Entry {
        GlesTexture texture; // name 0: the upload failed, and is not retried
        std::uint64_t lastFrame = 0;
    };
    GlesTexture create(const Texture& texture);

    std::unordered_map<std::uint64_t, Entry> m_entries;
    std::vector<std::uint8_t> m_pixels; // conversion buffer, kept between uploads
    std::uint64_t m_frame = 0;
    std::size_t m_uploads = 0;
};

} // namespace engine
