#pragma once
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A particle effect from a particle description file (XML property list). It emits and ages its
// particles from a frame schedule (so it stands still while the director is paused) and draws
// them as blended textured quads. Anchor (0.5, 0.5), content size 0.
class ParticleSystem : public Node {
public:
    ~ParticleSystem() override;
    const char* typeName() const override { return "ParticleSystem"; }
    // The system of a description file, or nullptr (with a logged error naming the file and the
    // reason) when the file is missing, unreadable, or not a particle description.
    static std::unique_ptr<ParticleSystem> create(const std::string& plistFile);
    // Starts reading description files on worker threads, so that the first create() of each finds it
    // read; they stay read while the scene that asked runs (see TextureCache::decodeAhead).
    static void decodeAhead(const std::vector<std::string>& plistFiles);

    // Seconds of emission; -1 endless.
    void setDuration(float seconds);
    float getDuration() const;
    bool isActive() const;
    std::size_t getParticleCount() const;
    const std::string& getFileName() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Canvas& canvas, const Transform& world) override;

private:
    ParticleSystem();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
