#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Which sound a backend started: a channel and the generation of that channel's use. A channel
// reused by a later sound gets a new generation, so an old handle never reaches the new sound.
struct EffectHandle {
    int channel = -1;
    std::uint64_t generation = 0;

    bool valid() const { return channel >= 0; }
    friend bool operator==(const EffectHandle&, const EffectHandle&) = default;
};

// Where the audio engine's calls end up. Paths are resolved full paths; volumes are the game's raw
// values (10.0 full, 5.0 half, 0.0 silent), which each backend maps into its own range.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the background music, replacing any other track.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    // Starts an effect; an invalid handle when it could not be played.
    virtual EffectHandle playEffect(const std::string& path, bool loop) = 0;
    // Stops the effect of this handle; nothing when it has ended (even if its channel plays another sound).
    virtual void stopEffect(EffectHandle handle) = 0;
    virtual bool isEffectPlaying(EffectHandle handle) const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectVolume(float volume) = 0;
};

} // namespace engine
