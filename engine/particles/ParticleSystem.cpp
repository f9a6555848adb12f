#include "engine/particles/ParticleSystem.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleTexture.h"
#include "engine/particles/PlistDictionary.h"
#include "engine/textures/Texture.h"

#include <vector>

namespace engine {

struct ParticleSystem::Impl {
    std::string fileName;
    std::unique_ptr<ParticleEmitter> emitter;
    std::shared_ptr<Texture> texture;
    std::vector<Canvas::Quad> quads; // reused from frame to frame
};

ParticleSystem::ParticleSystem() : m_impl(std::make_unique<Impl>()) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({0, 0});
}

ParticleSystem::~ParticleSystem() = default;

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    const std::string path = FileUtils::instance().fullPathFor(plistFile);
    if (path.empty()) {
        log("cannot load particles %s: file not found", plistFile.c_str());
        return nullptr;
    }
    PlistDictionary plist;
    ParticleConfig config;
    std::string error;
    if (!plist.loadFile(path, error) || !ParticleConfig::fromDictionary(plist, config, error)) {
        log("cannot load particles %s: %s", plistFile.c_str(), error.c_str());
        return nullptr;
    }
    // The constructor is private: make_unique cannot reach it.
    std::unique_ptr<ParticleSystem> system(new ParticleSystem());
    system->m_impl->fileName = plistFile;
    system->m_impl->texture = ParticleTexture::load(config, plistFile, path);
    system->m_impl->emitter = std::make_unique<ParticleEmitter>(std::move(config));
    return system;
}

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
    if (!m_impl->texture || m_impl->emitter->count() == 0)
        return;
    m_impl->quads.clear();
    m_impl->emitter->appendQuads(world, getColor(), getOpacity(), m_impl->quads);
    canvas.drawQuads(*m_impl->texture, m_impl->quads.data(), m_impl->quads.size(),
                     m_impl->emitter->config().blend);
}

} // namespace engine
