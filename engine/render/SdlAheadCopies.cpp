/*
 * Passes renderer textures through two stores: update uploads offered pictures into m_copies, take
 * hands one over to the caller along with its ownership, and textures withdrawn or passed to doom
 * wait in m_doomed until destroySome or the destructor frees them. m_bytes counts what m_copies
 * holds, failed uploads included, and leaves out the doomed ones.
 */
#include "engine/render/SdlAheadCopies.h"

#include <algorithm>

namespace engine {

namespace {

// Assumes 4 bytes a texel; a null texture counts as 0.
std::size_t bytesOf(SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    if (texture)
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

} // namespace

SdlAheadCopies::~SdlAheadCopies() {
    for (auto& [serial, copy] : m_copies) {
        if (copy.texture)
            SDL_DestroyTexture(copy.texture);
    }
    for (const Copy& doomed : m_doomed)
        SDL_DestroyTexture(doomed.texture);
}

SDL_Texture* SdlAheadCopies::upload(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture)
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void SdlAheadCopies::update(const std::vector<TextureCache::AheadPicture>& pictures,
                            const std::function<bool(std::uint64_t)>& copied) {
    // With no pictures but copies still held, the work goes on, so that those copies get doomed.
    if (pictures.empty() && m_copies.empty())
        return;
    const auto offered = [&pictures](std::uint64_t serial) {
        const auto at = std::lower_bound(pictures.begin(), pictures.end(), serial,
                                         [](const TextureCache::AheadPicture& picture, std::uint64_t key) {
                                             return picture.serial < key;
                                         });
        return at != pictures.end() && at->serial == serial;
    };
    // Pictures the cache let go of will not be drawn (a texture drawn took its copy already).
    for (auto it = m_copies.begin(); it != m_copies.end();) {
        if (offered(it->first)) {
            ++it;
            continue;
        }
        m_bytes -= it->second.bytes;
        if (it->second.texture)
            m_doomed.push_back(it->second);
        it = m_copies.erase(it);
    }
    std::size_t spent = 0;
    for (const TextureCache::AheadPicture& picture : pictures) {
        // Tested before the upload, so one large picture can overshoot: of three 600 KiB pictures
        // two go up and the third waits for a later call.
        if (spent >= kBytesPerFrame)
            break;
        // A failed upload keeps its entry here too, so it is not retried while the picture is
        // offered.
        if (m_copies.count(picture.serial) || copied(picture.textureId))
            continue;
        const std::size_t bytes = static_cast<std::size_t>(picture.surface->pitch) * picture.surface->h;
        // Stops instead of trying a smaller picture further on, which keeps the uploads in serial
        // order.
        if (m_bytes + bytes > kBytesHeld)
            break;
        // An upload that fails is left to the first draw, which logs it as before.
        m_copies.emplace(picture.serial, Copy{upload(m_renderer, picture.surface), bytes});
        m_bytes += bytes;
        spent += bytes;
    }
}

SDL_Texture* SdlAheadCopies::take(std::uint64_t serial) {
    // Serial 0 stands for no ahead copy and is never looked up. The entry of a failed upload is
    // removed as well and yields nullptr.
    auto found = serial != 0 ? m_copies.find(serial) : m_copies.end();
    if (found == m_copies.end())
        return nullptr;
    SDL_Texture* texture = found->second.texture;
    m_bytes -= found->second.bytes;
    m_copies.erase(found);
    return texture;
}

void SdlAheadCopies::doom(SDL_Texture* texture) {
    if (texture)
        m_doomed.push_back({texture, bytesOf(texture)});
}

void SdlAheadCopies::destroySome() {
    std::size_t destroyed = 0;
    // Takes from the back, so the latest doomed go first; a single 16 MiB texture uses up a whole
    // call.
    while (!m_doomed.empty() && destroyed < kDestroyBytesPerFrame) {
        SDL_DestroyTexture(m_doomed.back().texture);
        destroyed += m_doomed.back().bytes;
        m_doomed.pop_back();
    }
}

} // namespace engine
