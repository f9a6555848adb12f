/*
 * Wraps an emitter as a scene node: create() takes a shared description from the cache and gives a
 * new emitter a copy of its settings. Once the node enters a scene, scheduled updates advance the
 * emitter, and draw() turns its particles into quads under the node's colour and opacity. The
 * remaining calls pass straight to the emitter, which create() always sets before handing the node
 * out.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/particles/ParticleCache.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/textures/Texture.h"

#include <vector>

namespace engine {

struct ParticleSystem::Impl {
    std::string fileName;
    std::unique_ptr<ParticleEmitter> emitter;
    // Keeps the cache entry in use, and with it the picture.
    std::shared_ptr<const ParticleDescription> description;
    std::vector<Canvas::Quad> quads; // reused from frame to frame
};

// The content size is zero because the particles are placed around the node's origin and their
// extent is not tracked.
ParticleSystem::ParticleSystem() : m_impl(std::make_unique<Impl>()) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({0, 0});
}

ParticleSystem::~ParticleSystem() = default;

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    std::string error;
    std::shared_ptr<const ParticleDescription> description =
        ParticleCache::current().description(plistFile, error);
    // The cache only reports the reason; the failure is logged here, once for each attempt.
    if (!description) {
        log("cannot load particles %s: %s", plistFile.c_str(), error.c_str());
        return nullptr;
    }
    for (const std::string& note : description->notes)
        log("%s", note.c_str());
    // The constructor is private: make_unique cannot reach it.
    std::unique_ptr<ParticleSystem> system(new ParticleSystem());
    system->m_impl->fileName = plistFile;
    // The emitter owns its copy of the settings, so setDuration() on one system leaves the shared
    // description and the other systems alone.
    system->m_impl->emitter = std::make_unique<ParticleEmitter>(description->config);
    system->m_impl->description = std::move(description);
    return system;
}

void ParticleSystem::decodeAhead(const std::vector<std::string>& plistFiles) {
    ParticleCache::current().decodeAhead(plistFiles);
}

// Counted from the start of emission, not from this call: setting 2 after 3 seconds of emission
// stops it at the next update.
void ParticleSystem::setDuration(float seconds) {
    m_impl->emitter->setDuration(seconds);
}

float ParticleSystem::getDuration() const {
    return m_impl->emitter->getDuration();
}

bool ParticleSystem::isActive() const {
    return m_impl->emitter->isActive();
}

std::size_t ParticleSystem::getParticleCount() const {
    return m_impl->emitter->count();
}

const std::string& ParticleSystem::getFileName() const {
    return m_impl->fileName;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // A frame schedule: it stands still while the director is paused.
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    m_impl->emitter->update(dt);
}

void ParticleSystem::draw(Canvas& canvas, const Transform& world) {
    const std::shared_ptr<Texture>& texture = m_impl->description->texture;
    // Without a picture nothing is drawn, though update() keeps the particles going and the count
    // stays right.
    if (!texture || m_impl->emitter->count() == 0)
        return;
    // Clearing keeps the allocated room, so a steady particle count needs no new memory each
    // frame.
    m_impl->quads.clear();
    m_impl->emitter->appendQuads(world, getColor(), getOpacity(), m_impl->quads);
    canvas.drawQuads(*texture, m_impl->quads.data(), m_impl->quads.size(), m_impl->emitter->config().blend);
}

} // namespace engine
