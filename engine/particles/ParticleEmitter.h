#pragma once
#include "engine/particles/ParticleConfig.h"
#include "engine/scene/Canvas.h"

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

// The particles of one system, in the system's own space around its origin: emission at
// maxParticles / lifespan per second while active (up to maxParticles every frame for a lifespan of 0),
// ageing, motion by gravity or radius mode. Deterministic: every emitter draws its variances from its own
// generator with a fixed seed.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleConfig config);

    // Seconds of emission from the start; negative: endless.
    void setDuration(float seconds) { m_config.duration = seconds; }
    float getDuration() const { return m_config.duration; }
    bool isActive() const { return m_active; }
    std::size_t count() const { return m_particles.size(); }
    const ParticleConfig& config() const { return m_config; }

    // Advances dt seconds: emits what is due, then ages and moves every particle (new ones included).
    void update(float dt);
    // Appends one quad per live particle, corners through `world`, opacity and colour scaled by the node's.
    void appendQuads(const Transform& world, Color3 color, std::uint8_t opacity,
                     std::vector<Canvas::Quad>& out) const;

private:
    struct Particle {
        Vec2 position;
        ColorF color;
        ColorF colorDelta;
        float size = 0;
        float sizeDelta = 0;
        float rotation = 0;
        float rotationDelta = 0;
        float timeToLive = 0;
        // Gravity mode.
        Vec2 direction;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        // Radius mode.
        float angle = 0;
        float degreesPerSecond = 0; // radians per second, despite the file's name
        float radius = 0;
        float radiusDelta = 0;
    };

    // Uniform in [-1, 1], computed by hand so the sequence is the same with every standard library.
    float random();
    float vary(float value, float variance) { return value + variance * random(); }
    ColorF varyColor(const ColorF& value, const ColorF& variance);
    void emit();
    void move(Particle& p, float dt) const;

    ParticleConfig m_config;
    std::mt19937 m_random;
    std::vector<Particle> m_particles;
    double m_owed = 0; // particles due but not yet emitted
    double m_elapsed = 0;
    bool m_active = true;
};

} // namespace engine
