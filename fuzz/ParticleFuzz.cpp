// Particle description files: the property list, the settings read from it, the embedded texture's
// base64 and gzip layers, and a few frames of the emitter with what it draws.
#include "fuzz/FuzzTarget.h"

#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleTexture.h"
#include "engine/particles/PlistDictionary.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::PlistDictionary plist;
    engine::ParticleConfig config;
    std::string error;
    if (!plist.loadText(std::string(reinterpret_cast<const char*>(data), size), error) ||
        !engine::ParticleConfig::fromDictionary(plist, config, error))
        return 0;
    engine::ParticleTexture::inflate(engine::ParticleTexture::decodeBase64(config.textureImageData));

    engine::ParticleEmitter emitter(config);
    std::vector<engine::Canvas::Quad> quads;
    for (int frame = 0; frame < 4; ++frame) {
        emitter.update(1.0f / 60);
        quads.clear();
        emitter.appendQuads(engine::Transform::translation(512, 384), engine::Color3{}, 255, quads);
    }
    if (emitter.count() > static_cast<std::size_t>(config.maxParticles))
        __builtin_trap(); // never more alive than the description allows
    return 0;
}
