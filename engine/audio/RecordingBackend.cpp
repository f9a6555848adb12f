/*
 * Stands in for a sound device by appending each request to a list of text lines and keeping the
 * set of channels that count as playing. An effect enters that set when played and leaves it when
 * stopped or finished; the queries read the set without adding a line.
 */
#include "engine/audio/RecordingBackend.h"

#include <cstdio>

namespace engine {

namespace {
std::string withValue(const char* what, float value) {
    char buffer[64];
    // %g drops trailing zeros, so 10.0 is recorded as "musicVolume 10".
    std::snprintf(buffer, sizeof buffer, "%s %g", what, static_cast<double>(value));
    return buffer;
}
} // namespace

void RecordingBackend::playMusic(const std::string& path, bool loop) {
    m_calls.push_back("playMusic " + path + (loop ? " loop" : " once"));
}

void RecordingBackend::stopMusic() {
    m_calls.push_back("stopMusic");
}

EffectHandle RecordingBackend::playEffect(const std::string& path, bool loop) {
    m_calls.push_back("playEffect " + path + (loop ? " loop" : " once"));
    // Channel numbers are not reused, so the channel alone identifies an effect and
    // isEffectPlaying can ignore the generation.
    const int channel = m_nextChannel++;
    m_playing.insert(channel);
    return {channel, static_cast<std::uint64_t>(channel) + 1};
}

void RecordingBackend::stopEffect(EffectHandle handle) {
    // Recorded even when the effect has already ended.
    m_calls.push_back("stopEffect " + std::to_string(handle.channel));
    m_playing.erase(handle.channel);
}

bool RecordingBackend::isEffectPlaying(EffectHandle handle) const {
    return m_playing.count(handle.channel) > 0;
}

void RecordingBackend::setMusicVolume(float volume) {
    m_calls.push_back(withValue("musicVolume", volume));
}

void RecordingBackend::setEffectVolume(float volume) {
    m_calls.push_back(withValue("effectVolume", volume));
}

void RecordingBackend::finishEffect(EffectHandle handle) {
    m_playing.erase(handle.channel);
}

} // namespace engine
