/*
 * Converts a parsed plist dictionary into particle settings, in one pass over fixed keys.
 * Dictionaries of another kind are turned down first, with a reason; after that nothing fails,
 * since a missing key simply reads as 0. The values are kept mostly as the file gives them, apart
 * from a limited particle count, positive spawn extents, and the mode and blend numbers mapped to
 * enums.
 */
#include "engine/particles/ParticleConfig.h"

#include "engine/particles/PlistDictionary.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// More would only be a broken file; a real effect has a few hundred.
constexpr int kParticleLimit = 100000;

// GL blend factor numbers of the files.
constexpr double kGlOne = 1;

// The keys are the prefix and the channel name joined, so "startColor" reads startColorRed,
// startColorGreen, startColorBlue and startColorAlpha.
ColorF colorOf(const PlistDictionary& plist, const std::string& prefix) {
    auto channel = [&](const char* name) { return static_cast<float>(plist.number(prefix + name)); };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

} // namespace

bool ParticleConfig::fromDictionary(const PlistDictionary& plist, ParticleConfig& config,
                                    std::string& error) {
    // Tested first so that a sprite sheet gets the more exact reason of the two.
    if (plist.has("frames") || plist.has("metadata")) {
        error = "a sprite sheet, not a particle description";
        return false;
    }
    // One of the two keys is enough to pass.
    if (!plist.has("emitterType") && !plist.has("maxParticles")) {
        error = "not a particle description";
        return false;
    }
    auto number = [&](const char* key) { return static_cast<float>(plist.number(key)); };

    ParticleConfig c;
    // The dictionary reads only finite numbers, so the clamped count is safe to cast.
    c.maxParticles = static_cast<int>(std::clamp(plist.number("maxParticles"), 0.0, double(kParticleLimit)));
    // A missing duration becomes 0, not the struct's default of -1: the emitter then stops at the
    // end of its first emitting update instead of running endlessly.
    c.duration = number("duration");
    // Rounded before the comparison, so 0.9 or 1.2 still selects Radius; numbers that do not round
    // to 1 mean Gravity.
    c.mode = std::lround(plist.number("emitterType")) == 1 ? Mode::Radius : Mode::Gravity;
    c.angle = number("angle");
    c.angleVariance = number("angleVariance");
    // The sign is dropped because these are half-extents; the draw is symmetric, so -20 and 20
    // cover the same range.
    c.positionVariance = {std::fabs(number("sourcePositionVariancex")),
                          std::fabs(number("sourcePositionVariancey"))};
    c.lifespan = number("particleLifespan");
    c.lifespanVariance = number("particleLifespanVariance");
    c.startSize = number("startParticleSize");
    c.startSizeVariance = number("startParticleSizeVariance");
    // Only an explicit -1 keeps the start size to the end. A missing key gives 0, and the particle
    // shrinks away.
    c.finishSize = number("finishParticleSize");
    c.finishSizeVariance = number("finishParticleSizeVariance");
    c.rotationStart = number("rotationStart");
    c.rotationStartVariance = number("rotationStartVariance");
    c.rotationEnd = number("rotationEnd");
    c.rotationEndVariance = number("rotationEndVariance");
    c.startColor = colorOf(plist, "startColor");
    c.startColorVariance = colorOf(plist, "startColorVariance");
    c.finishColor = colorOf(plist, "finishColor");
    c.finishColorVariance = colorOf(plist, "finishColorVariance");
    // Any pair that adds (destination factor ONE, 770/1 in most files) is additive; the rest blend.
    c.blend = plist.number("blendFuncDestination") == kGlOne ? BlendMode::Additive : BlendMode::Alpha;

    // The settings of both modes are read whatever the mode is; the emitter uses only those of its
    // own.
    c.speed = number("speed");
    c.speedVariance = number("speedVariance");
    c.gravity = {number("gravityx"), number("gravityy")};
    c.radialAcceleration = number("radialAcceleration");
    c.radialAccelVariance = number("radialAccelVariance");
    c.tangentialAcceleration = number("tangentialAcceleration");
    c.tangentialAccelVariance = number("tangentialAccelVariance");

    c.maxRadius = number("maxRadius");
    c.maxRadiusVariance = number("maxRadiusVariance");
    c.minRadius = number("minRadius");
    c.minRadiusVariance = number("minRadiusVariance");
    c.rotatePerSecond = number("rotatePerSecond");
    c.rotatePerSecondVariance = number("rotatePerSecondVariance");

    c.textureFileName = plist.string("textureFileName");
    c.textureImageData = plist.string("textureImageData");
    // The caller's config is written only here, so it stays untouched when the dictionary is
    // refused.
    config = std::move(c);
    return true;
}

} // namespace engine
