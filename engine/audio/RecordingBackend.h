#pragma once
#include "engine/audio/AudioBackend.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// A backend that plays nothing and keeps every call as a line, for tests:
// "playMusic PATH loop|once", "stopMusic", "playEffect PATH loop|once", "stopEffect CHANNEL",
// "musicVolume V", "effectVolume V" (V with %g). Each effect gets a channel of its own and plays
// until stopped or finished by the test.
class RecordingBackend : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    EffectHandle playEffect(const std::string& path, bool loop) override;
    void stopEffect(EffectHandle handle) override;
    bool isEffectPlaying(EffectHandle handle) const override;
    void setMusicVolume(float volume) override;
    void setEffectVolume(float volume) override;

    // Lets an effect end as if it had played to its end (no call is recorded).
    void finishEffect(EffectHandle handle);
    const std::vector<std::string>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    std::vector<std::string> m_calls;
    std::set<int> m_playing; // channels
    int m_nextChannel = 0;
};

} // namespace engine
