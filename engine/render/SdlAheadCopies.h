#pragma once
#include "engine/textures/TextureCache.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

// For one SDL renderer: copies of pictures decoded ahead, uploaded a little each frame before any texture is
// made of them, and copies no longer wanted, destroyed a little each frame (a scene switch lets go of many at
// once, and the frame that switched has enough to do). Owned by the canvas; the renderer must outlive it.
class SdlAheadCopies {
public:
    static constexpr std::size_t kBytesPerFrame = 1 << 20;
    static constexpr std::size_t kBytesHeld = 48 << 20;
    static constexpr std::size_t kDestroyBytesPerFrame = 8 << 20;

    explicit SdlAheadCopies(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~SdlAheadCopies();
    SdlAheadCopies(const SdlAheadCopies&) = delete;
    SdlAheadCopies& operator=(const SdlAheadCopies&) = delete;

    // A copy of the pixels in the renderer, filtered linearly when scaled; nullptr when it fails.
    static SDL_Texture* upload(SDL_Renderer* renderer, SDL_Surface* surface);

    // Dooms the copies of pictures `pictures` (sorted by serial) no longer offers, then uploads those not
    // copied yet, in order and while under kBytesHeld: at least one and about kBytesPerFrame a call.
    // `copied(textureId)` tells a picture whose texture the canvas holds a copy of already.
    void update(const std::vector<TextureCache::AheadPicture>& pictures,
                const std::function<bool(std::uint64_t)>& copied);
    // Hands over the copy uploaded for `serial`, or nullptr when there is none.
    SDL_Texture* take(std::uint64_t serial);
    // Destroys `texture` in a later frame (destroySome).
    void doom(SDL_Texture* texture);
    // Destroys about kDestroyBytesPerFrame of the doomed copies, at least one.
    void destroySome();
    // Copies uploaded and not yet taken.
    std::size_t count() const { return m_copies.size(); }

private:
    struct Copy {
        SDL_Texture* texture = nullptr; // nullptr: the upload failed; the first draw tries (and logs)
        std::size_t bytes = 0;
    };

    SDL_Renderer* m_renderer;
    std::unordered_map<std::uint64_t, Copy> m_copies; // by TextureCache::AheadPicture::serial
    std::size_t m_bytes = 0;
    std::vector<Copy> m_doomed;
};

} // namespace engine
