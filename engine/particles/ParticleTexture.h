#pragma once
#include "engine/textures/DecodedPicture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;
struct ParticleConfig;

// Finds the picture of a particle description.
class ParticleTexture {
public:
    // The embedded picture (textureImageData) decoded, or empty; safe on any thread.
    static DecodedPicture decodeEmbedded(const ParticleConfig& config);
    // The embedded picture as decoded, else the named file (textureFileName, through the asset search
    // paths, then beside the description), else the soft dot. The log lines of the fallbacks are added
    // to `notes` in the order they happen, not logged. On the frame thread.
    static std::shared_ptr<Texture> choose(const ParticleConfig& config, DecodedPicture embedded,
                                           const std::string& plistName, const std::string& plistPath,
                                           std::vector<std::string>& notes);
    // A 32 x 32 white dot fading out to its rim, shared while in use.
    static std::shared_ptr<Texture> softDot();

    // Base64 to bytes; characters outside the alphabet (line breaks) are skipped, decoding stops at '='.
    static std::vector<std::uint8_t> decodeBase64(const std::string& text);
    // Inflates a gzip or zlib stream; empty when it is neither or is broken.
    static std::vector<std::uint8_t> inflate(const std::vector<std::uint8_t>& data);
};

} // namespace engine
