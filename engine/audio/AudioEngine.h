#pragma once
#include "engine/audio/AudioBackend.h"

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace engine {

// Background music and one-shot effects. Every call is also an outside effect (`audio ...`).
// Effect ids are the engine's own and never reused: stopping the id of an effect that has ended
// does nothing, even when its mixer channel now plays another sound.
class AudioEngine {
public:
    static AudioEngine& instance();
    // Back to no backend calls remembered and the default (recording) backend.
    static void resetInstance();

    // Uses this backend from now on (the SDL2_mixer one in the programs, a recording one in tests).
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *m_backend; }

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    // Plays a one-shot (or looping) effect; returns its id (never 0). More effects than channels is fine.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    // Volumes are passed on as given (10.0, 5.0, 0.0); the backend maps them into its own range.
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    float getEffectsVolume() const { return m_effectsVolume; }

private:
    AudioEngine();
    // The full path of a sound, or "" (logged once per name) when no search path has it.
    std::string resolve(const std::string& file);
    void forgetEndedEffects();

    std::unique_ptr<AudioBackend> m_backend;
    std::unordered_map<unsigned, EffectHandle> m_effects; // effect id -> what the backend plays
    std::set<std::string> m_missing;
    unsigned m_nextId = 1;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
};

} // namespace engine
