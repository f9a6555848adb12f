/*
 * Turns the picture of a particle description into a texture, in two steps that can run apart.
 * decodeEmbedded takes the base64 text through decodeBase64 and inflate to a decoded picture and
 * creates no texture; choose then makes a texture of that result or works down the fallbacks. The
 * steps share no state, so the caller carries the decoded picture from the first to the second,
 * with the same config.
 */
#include "engine/particles/ParticleTexture.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureCache.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

namespace {

// An embedded picture larger than this is no particle texture but a broken or hostile file.
constexpr std::size_t kMaxInflated = 64u << 20;

// Maps a character to its 6 bits: 'A' to 0, 'a' to 26, '0' to 52, '/' to 63. The -1 for other
// characters is what lets decodeBase64 skip them.
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Turns the cache's placeholder into nullptr, since choose takes null as the sign to go on to the
// soft dot. A name found on the search paths settles the matter: if it yields a placeholder, the
// description's folder is not tried.
std::shared_ptr<Texture> namedTexture(const std::string& name, const std::string& plistPath) {
    if (name.empty())
        return nullptr;
    if (FileUtils::instance().isFileExist(name)) {
        std::shared_ptr<Texture> texture = Director::instance().getTextureCache().addImage(name);
        return texture && !texture->isPlaceholder() ? texture : nullptr;
    }
    const std::filesystem::path beside = std::filesystem::path(plistPath).parent_path() / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(beside, error))
        return nullptr;
    return Texture::loadFile(beside.string(), name);
}

} // namespace

DecodedPicture ParticleTexture::decodeEmbedded(const ParticleConfig& config) {
    if (config.textureImageData.empty())
        return {};
    const std::vector<std::uint8_t> decoded = decodeBase64(config.textureImageData);
    std::vector<std::uint8_t> bytes = inflate(decoded);
    if (bytes.empty())
        bytes = decoded; // a few tools embed the picture without the gzip layer
    if (bytes.empty())
        return {};
    return DecodedPicture::fromMemory(bytes.data(), bytes.size());
}

std::shared_ptr<Texture> ParticleTexture::choose(const ParticleConfig& config, DecodedPicture embedded,
                                                 const std::string& plistName, const std::string& plistPath,
                                                 std::vector<std::string>& notes) {
    std::shared_ptr<Texture> texture;
    if (!config.textureImageData.empty()) {
        texture = embedded.toTexture(plistName);
        if (!texture)
            notes.push_back("particles " + plistName + ": cannot decode textureImageData");
    }
    if (!texture)
        texture = namedTexture(config.textureFileName, plistPath);
    if (!texture) {
        notes.push_back("particles " + plistName + ": no texture picture \"" + config.textureFileName +
                        "\", drawing a soft dot");
        texture = softDot();
    }
    return texture;
}

std::shared_ptr<Texture> ParticleTexture::softDot() {
    // Never destroyed: a host thread may still be inside a frame while the process exits.
    static auto* shared = new std::weak_ptr<Texture>;
    // Only a weak pointer is held, so the dot goes with its last user and is drawn anew at the
    // next request.
    if (std::shared_ptr<Texture> dot = shared->lock())
        return dot;
    constexpr int kSize = 32;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return Texture::placeholder("particle dot");
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
            const float dy = (y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
            // 1 at the centre, 0 at the rim and, by the clamp, in the corners beyond it. Pixel
            // (15, 15) lies 0.044 radii out, so fade is 0.956 and the smoothed alpha 254; pixel
            // (0, 0) lies 1.37 out and gets 0.
            const float fade = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            const auto alpha = static_cast<Uint32>(std::lround(255.0f * fade * fade * (3 - 2 * fade)));
            row[x] = (alpha << 24) | 0x00ffffffu;
        }
    }
    auto dot = std::make_shared<Texture>(surface, "particle dot");
    *shared = dot;
    return dot;
}

std::vector<std::uint8_t> ParticleTexture::decodeBase64(const std::string& text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        if (c == '=')
            break;
        const int value = base64Value(c);
        if (value < 0)
            continue;
        // count is the number of low bits still waiting; the cast cuts off the spent ones above.
        // "TWFu" starts with 19 and 22: 12 bits wait, 1238 >> 4 gives 77 ('M') and 4 bits stay.
        // Fewer than 8 bits left at the end are dropped.
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<std::uint8_t>(bits >> count));
        }
    }
    return out;
}

std::vector<std::uint8_t> ParticleTexture::inflate(const std::vector<std::uint8_t>& data) {
    if (data.empty())
        return {};
    z_stream z{};
    // 15 + 32: a full window, gzip or zlib header detected automatically.
    if (inflateInit2(&z, 15 + 32) != Z_OK)
        return {};
    std::vector<std::uint8_t> out(std::max<std::size_t>(data.size() * 4, 4096));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    int status = Z_OK;
    // Ends at the stream's end, on broken data, or when input that was cut short allows no more
    // progress, which zlib also reports as a status other than Z_OK.
    while (status == Z_OK) {
        if (z.total_out == out.size()) {
            if (out.size() >= kMaxInflated)
                break;
            out.resize(std::min(out.size() * 2, kMaxInflated));
        }
        // Set again on each round, because resize may have moved the buffer.
        z.next_out = out.data() + z.total_out;
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        status = ::inflate(&z, Z_NO_FLUSH);
    }
    const std::size_t produced = z.total_out;
    inflateEnd(&z);
    // A stream that did not reach its end yields nothing, not a partial picture; decodeEmbedded
    // then tries the bytes as they were before inflating.
    if (status != Z_STREAM_END)
        return {};
    out.resize(produced);
    return out;
}

} // namespace engine
