/*
 * Turns the game's sound requests into backend calls. A play request is emitted as a record under
 * the caller's file name before that name is resolved to a path, so observers see it even when the
 * file is missing and the backend is never asked. Effects get an id here, and a map ties that id
 * to the backend's handle until the effect is stopped, pruned or the backend is replaced.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/RecordingBackend.h"
#include "engine/base/Effects.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Ended effects are forgotten once this many ids are remembered.
constexpr std::size_t kEffectsBeforePruning = 64;

std::unique_ptr<AudioEngine>& slot() {
    // Never destroyed: a host thread may still be inside a frame while the process exits.
    static auto* engine = new std::unique_ptr<AudioEngine>;
    return *engine;
}

// fill sets just the fields its kind uses; the others keep their defaults.
void emitRecord(EffectKind kind, auto&& fill) {
    EffectRecord record;
    record.kind = kind;
    fill(record);
    Effects::emit(record);
}

} // namespace

AudioEngine::AudioEngine() : m_backend(std::make_unique<RecordingBackend>()) {}

AudioEngine& AudioEngine::instance() {
    auto& engine = slot();
    if (!engine)
        engine.reset(new AudioEngine());
    return *engine;
}

void AudioEngine::resetInstance() {
    // The slot stays but the engine in it is replaced, so a reference taken from instance() before
    // this call dangles afterwards.
    auto& engine = slot();
    engine.reset();
    engine.reset(new AudioEngine());
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Handles mean something only to the backend that gave them out. The first effect of both
    // backends here is channel 0, generation 1, so a kept handle could stop a stranger's sound in
    // the new one.
    m_effects.clear();
    m_backend = backend ? std::move(backend) : std::make_unique<RecordingBackend>();
}

std::string AudioEngine::resolve(const std::string& file) {
    std::string path = FileUtils::instance().fullPathFor(file);
    if (path.empty() && m_missing.insert(file).second)
        log("cannot load sound %s", file.c_str());
    return path;
}

void AudioEngine::forgetEndedEffects() {
    if (m_effects.size() < kEffectsBeforePruning)
        return;
    // Looping effects still playing survive this, so the map may stay above the threshold.
    std::erase_if(m_effects, [this](const auto& entry) { return !m_backend->isEffectPlaying(entry.second); });
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    emitRecord(EffectKind::Music, [&](EffectRecord& r) {
        r.file = file;
        r.loop = loop;
    });
    const std::string path = resolve(file);
    if (!path.empty())
        m_backend->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() {
    m_backend->stopMusic();
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    // The id is taken before the file is looked up, so a missing file uses one up too; stopping
    // such an id finds no entry and does nothing.
    const unsigned id = m_nextId++;
    emitRecord(EffectKind::Effect, [&](EffectRecord& r) {
        r.file = file;
        r.loop = loop;
        r.id = id;
    });
    const std::string path = resolve(file);
    if (path.empty())
        return id;
    forgetEndedEffects();
    const EffectHandle handle = m_backend->playEffect(path, loop);
    if (handle.valid())
        m_effects[id] = handle;
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    emitRecord(EffectKind::StopEffect, [&](EffectRecord& r) { r.id = id; });
    const auto found = m_effects.find(id);
    if (found == m_effects.end())
        return;
    m_backend->stopEffect(found->second);
    m_effects.erase(found);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = volume;
    emitRecord(EffectKind::MusicVolume, [&](EffectRecord& r) { r.value = volume; });
    m_backend->setMusicVolume(volume);
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = volume;
    emitRecord(EffectKind::EffectVolume, [&](EffectRecord& r) { r.value = volume; });
    m_backend->setEffectVolume(volume);
}

} // namespace engine
