#pragma once
#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// The SDL2_mixer backend. Without a sound device it logs once and stays silent (every call does
// nothing). Effects are decoded once per path and kept. Channels are added as needed up to
// kMaxChannels; past that a new effect cuts the effect that started longest ago. Asking for the
// track that already plays (same path, same looping) lets it play on. One instance at a time.
class MixerBackend : public AudioBackend {
public:
    static constexpr int kInitialChannels = 16;
    static constexpr int kMaxChannels = 64;

    MixerBackend();
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    // False when there is no sound device (the backend is silent).
    bool isOpen() const { return m_open; }
    int channelCount() const { return static_cast<int>(m_generations.size()); }
    // The game's volume (10.0 full) as a mixer volume: volume / 10 clamped to [0, 1], times MIX_MAX_VOLUME.
    static int toMixerVolume(float volume);

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    EffectHandle playEffect(const std::string& path, bool loop) override;
    void stopEffect(EffectHandle handle) override;
    bool isEffectPlaying(EffectHandle handle) const override;
    void setMusicVolume(float volume) override;
    void setEffectVolume(float volume) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };

    Mix_Chunk* chunkFor(const std::string& path);
    int channelForNextEffect();
    void logFailureOnce(const std::string& path, const char* what);

    bool m_open = false;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> m_chunks;
    std::set<std::string> m_failed; // "what path" of each failure logged
    std::unique_ptr<_Mix_Music, MusicDeleter> m_music;
    std::string m_musicPath;
    bool m_musicLoop = false;
    std::vector<std::uint64_t> m_generations; // per channel: the generation of its latest sound
    std::uint64_t m_nextGeneration = 1;
    int m_effectVolume;
};

} // namespace engine
