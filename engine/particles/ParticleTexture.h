#pragma once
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
    // The embedded picture (textureImageData), else the named file (textureFileName, through the asset
    // search paths, then beside the description), else the soft dot; the fallback is logged by name.
    static std::shared_ptr<Texture> load(const ParticleConfig& config, const std::string& plistName,
                                         const std::string& plistPath);
    // A 32 x 32 white dot fading out to its rim, shared while in use.
    static std::shared_ptr<Texture> softDot();

    // Base64 to bytes; characters outside the alphabet (line breaks) are skipped, decoding stops at '='.
    static std::vector<std::uint8_t> decodeBase64(const std::string& text);
    // Inflates a gzip or zlib stream; empty when it is neither or is broken.
    static std::vector<std::uint8_t> inflate(const std::vector<std::uint8_t>& data);
};

} // namespace engine
