/*
 * Simulates the particles of one system and turns them into quads. emit() draws a particle's start
 * values and its change per second, so that move() only has to add deltas scaled by dt. update()
 * emits first, then ages, moves and removes, and appendQuads() reads the result without changing
 * it. The random draws come from one generator in a fixed order, so equal settings and equal time
 * steps give equal particles.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr std::uint32_t kSeed = 0x6d697265;
constexpr float kRadians = 3.14159265358979f / 180.0f;
// Frame times are sums of 1/60 s: absorb the rounding so a whole particle or the end of emission is not lost.
constexpr double kSlack = 1e-6;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
}

} // namespace

ParticleEmitter::ParticleEmitter(ParticleConfig config) : m_config(std::move(config)), m_random(kSeed) {}

// Maps the generator's 32-bit range linearly: 0 gives -1 and 4294967295 gives 1.
float ParticleEmitter::random() {
    return static_cast<float>(m_random() / 4294967295.0 * 2.0 - 1.0);
}

// Each channel is drawn in its own statement to fix the order r, g, b, a. A result outside the
// range is cut: 0.9 with variance 0.3 can reach 1.2 and becomes 1.
ColorF ParticleEmitter::varyColor(const ColorF& value, const ColorF& variance) {
    const float r = clamp01(vary(value.r, variance.r));
    const float g = clamp01(vary(value.g, variance.g));
    const float b = clamp01(vary(value.b, variance.b));
    const float a = clamp01(vary(value.a, variance.a));
    return {r, g, b, a};
}

// The order and number of draws here are part of the result: adding, removing or swapping one
// changes the particles that follow.
void ParticleEmitter::emit() {
    const ParticleConfig& c = m_config;
    Particle p;
    p.timeToLive = std::max(0.0f, vary(c.lifespan, c.lifespanVariance));
    // Keeps the divisions below finite for a particle that drew no life; update() removes it
    // before it is moved.
    const float life = std::max(p.timeToLive, 1e-6f);
    const float px = vary(0, c.positionVariance.x);
    const float py = vary(0, c.positionVariance.y);
    p.position = {px, py};

    p.color = varyColor(c.startColor, c.startColorVariance);
    const ColorF end = varyColor(c.finishColor, c.finishColorVariance);
    p.colorDelta = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};

    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVariance));
    // With -1 the size delta stays 0, and no random number is drawn for the end size.
    if (c.finishSize != -1) {
        const float endSize = std::max(0.0f, vary(c.finishSize, c.finishSizeVariance));
        p.sizeDelta = (endSize - p.size) / life;
    }
    p.rotation = vary(c.rotationStart, c.rotationStartVariance);
    // Change per second: from 0 to 90 degrees over a life of 2 seconds gives 45.
    p.rotationDelta = (vary(c.rotationEnd, c.rotationEndVariance) - p.rotation) / life;

    const float angle = vary(c.angle, c.angleVariance) * kRadians;
    if (c.mode == ParticleConfig::Mode::Gravity) {
        const float speed = vary(c.speed, c.speedVariance);
        p.direction = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAcceleration = vary(c.radialAcceleration, c.radialAccelVariance);
        p.tangentialAcceleration = vary(c.tangentialAcceleration, c.tangentialAccelVariance);
    } else {
        // The radius starts at the maximum and reaches the minimum when the life ends.
        p.radius = vary(c.maxRadius, c.maxRadiusVariance);
        p.radiusDelta = (vary(c.minRadius, c.minRadiusVariance) - p.radius) / life;
        p.angle = angle;
        p.degreesPerSecond = vary(c.rotatePerSecond, c.rotatePerSecondVariance) * kRadians;
        // Replaces the position drawn from the spawn area above; in this mode the particle starts
        // on its circle around the origin.
        p.position = {std::cos(angle) * p.radius, std::sin(angle) * p.radius};
    }
    m_particles.push_back(p);
}

void ParticleEmitter::move(Particle& p, float dt) const {
    if (m_config.mode == ParticleConfig::Mode::Gravity) {
        Vec2 radial;
        // A particle exactly at the origin has no outward direction. The radial vector then stays
        // zero, which avoids a division by zero and leaves gravity as the only pull.
        const float length = std::hypot(p.position.x, p.position.y);
        if (length > 0)
            radial = p.position * (1.0f / length);
        // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential = Vec2{-radial.y, radial.x} * p.tangentialAcceleration;
        const Vec2 acceleration = radial * p.radialAcceleration + tangential + m_config.gravity;
        // The velocity is updated first and the position then uses the new one; swapping the two
        // lines would change the paths.
        p.direction = p.direction + acceleration * dt;
        p.position = p.position + p.direction * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.radiusDelta * dt;
        p.position = {std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
    }
    // Channels may drift slightly past 0 or 1 here; toByte() clamps them when they are drawn.
    p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
               p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt};
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
}

void ParticleEmitter::update(float dt) {
    const std::size_t limit = static_cast<std::size_t>(m_config.maxParticles);
    const float rate = m_config.emissionRate();
    const bool fill = m_config.fillsEveryFrame();
    if (m_active && (rate > 0 || fill)) {
        if (fill) {
            // Room for all; the ones that draw no life leave in the ageing below, unseen.
            while (m_particles.size() < limit)
                emit();
        } else {
            // Time spent at the limit adds no debt, so a full system does not burst when room
            // appears. With 100 particles and a lifespan of 2 the rate is 50 per second: a frame
            // of 1/60 s owes 0.83, the second brings it to 1.67, one particle is emitted and 0.67
            // is carried over.
            if (m_particles.size() < limit)
                m_owed += static_cast<double>(dt) * rate;
            while (m_particles.size() < limit && m_owed >= 1.0 - kSlack) {
                emit();
                m_owed -= 1.0;
            }
        }
        m_elapsed += dt;
        // Ends emission only; living particles go on ageing. Nothing sets the flag back, so a
        // longer duration set afterwards does not restart it.
        if (m_config.duration >= 0 && m_elapsed >= m_config.duration - kSlack)
            m_active = false;
    }
    // Age in place; the last particle fills the place of a dead one.
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            move(p, dt);
            ++i;
            continue;
        }
        // The index stays where it is, so the particle moved in is aged in the next pass. This
        // also changes the drawing order of the particles.
        p = m_particles.back();
        m_particles.pop_back();
    }
}

void ParticleEmitter::appendQuads(const Transform& world, Color3 color, std::uint8_t opacity,
                                  std::vector<Canvas::Quad>& out) const {
    for (const Particle& p : m_particles) {
        if (p.size <= 0)
            continue;
        // The square is built and turned around its own centre, and only then shifted to the
        // particle's position and taken through the world transform.
        const float half = p.size / 2;
        Vec2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        if (p.rotation != 0) {
            // Clockwise, as node rotations turn.
            const float s = std::sin(-p.rotation * kRadians);
            const float k = std::cos(-p.rotation * kRadians);
            for (Vec2& v : corners)
                v = {v.x * k - v.y * s, v.x * s + v.y * k};
        }
        Canvas::Quad quad;
        for (int i = 0; i < 4; ++i)
            quad.corners[i] = world.apply(p.position + corners[i]);
        // The node's colour is in bytes and the particle's in 0..1: a channel of 1 under a node
        // value of 128 gives 128.
        quad.tint.color = {toByte(p.color.r * color.r / 255.0f), toByte(p.color.g * color.g / 255.0f),
                           toByte(p.color.b * color.b / 255.0f)};
        quad.tint.opacity = toByte(p.color.a * opacity / 255.0f);
        out.push_back(quad);
    }
}

} // namespace engine
