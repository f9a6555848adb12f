#pragma once
#include "engine/base/Geometry.h"
#include "engine/scene/Canvas.h"

#include <cmath>
#include <string>

namespace engine {

class PlistDictionary;

// A colour of 0..1 channels.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

// The settings of a particle description file. A value with a variance V is drawn as value + V * r, r in [-1,
// 1].
struct ParticleConfig {
    enum class Mode { Gravity, Radius };

    int maxParticles = 0;
    float duration = -1; // seconds of emission; negative: endless
    Mode mode = Mode::Gravity;
    float angle = 0; // degrees, 0 along +x, counter-clockwise
    float angleVariance = 0;
    Vec2 positionVariance; // half-extent of the spawn area
    float lifespan = 0;
    float lifespanVariance = 0;
    float startSize = 0;
    float startSizeVariance = 0;
    float finishSize = 0; // -1: the start size
    float finishSizeVariance = 0;
    float rotationStart = 0; // degrees, clockwise
    float rotationStartVariance = 0;
    float rotationEnd = 0;
    float rotationEndVariance = 0;
    ColorF startColor;
    ColorF startColorVariance;
    ColorF finishColor;
    ColorF finishColorVariance;
    BlendMode blend = BlendMode::Alpha;

    // Gravity mode.
    float speed = 0;
    float speedVariance = 0;
    Vec2 gravity;
    float radialAcceleration = 0;
    float radialAccelVariance = 0;
    float tangentialAcceleration = 0;
    float tangentialAccelVariance = 0;

    // Radius mode.
    float maxRadius = 0;
    float maxRadiusVariance = 0;
    float minRadius = 0;
    float minRadiusVariance = 0;
    float rotatePerSecond = 0;
    float rotatePerSecondVariance = 0;

    std::string textureFileName;
    std::string textureImageData;

    // Particles emitted per second: maxParticles / lifespan (0 for a lifespan of 0).
    float emissionRate() const { return lifespan > 0 ? maxParticles / lifespan : 0; }
    // A lifespan of 0 (or less) whose variance still gives some particles a life: the rate is unbounded,
    // and every frame fills the room under maxParticles.
    bool fillsEveryFrame() const { return lifespan <= 0 && lifespan + std::fabs(lifespanVariance) > 0; }

    // Reads a description; false with a short reason when the dictionary is a sprite sheet or no particle
    // description at all. Missing keys read as 0.
    static bool fromDictionary(const PlistDictionary& plist, ParticleConfig& config, std::string& error);
};

} // namespace engine
