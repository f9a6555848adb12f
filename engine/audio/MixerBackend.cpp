/*
 * Plays music and effects through SDL2_mixer, with m_open guarding the calls that need an open
 * device. Each started effect stamps its channel with a fresh generation, and a handle counts as
 * live only while its channel still carries that generation and is playing. Loaded chunks stay
 * cached until the destructor, so channels can share them without owning them.
 */
#include "engine/audio/MixerBackend.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

void MixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void MixerBackend::MusicDeleter::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}

// Each failed step undoes the ones before it and leaves m_open false, so the destructor has
// nothing to close.
MixerBackend::MixerBackend() : m_effectVolume(MIX_MAX_VOLUME) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound device (%s); sound is off", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: cannot open the mixer (%s); sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_open = true;
    // The size of this vector is the channel count. Zero marks a channel that has not been used
    // yet, since generations start at 1.
    m_generations.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

MixerBackend::~MixerBackend() {
    if (!m_open)
        return;
    // Playback stops first, then music and chunks are freed while the mixer is still open. Left to
    // the member destructors, they would be freed after Mix_CloseAudio.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    m_music.reset();
    m_chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerBackend::toMixerVolume(float volume) {
    // Written as a negation so that NaN gives 0 as well as zero and negative volumes.
    if (!(volume > 0.0f))
        return 0;
    // With MIX_MAX_VOLUME at 128, 5.0 gives 0.5 and so 64, while 10.0 and anything above give 128.
    const float share = std::min(volume / 10.0f, 1.0f);
    return static_cast<int>(std::lround(share * MIX_MAX_VOLUME));
}

void MixerBackend::logFailureOnce(const std::string& path, const char* what) {
    // The key includes the action, so a load failure and a play failure of the same path are each
    // logged once.
    if (m_failed.insert(std::string(what) + " " + path).second)
        log("audio: cannot %s %s (%s)", what, path.c_str(), Mix_GetError());
}

void MixerBackend::playMusic(const std::string& path, bool loop) {
    if (!m_open)
        return;
    // A track that has played to its end no longer counts as playing, so asking for it again
    // starts it over.
    if (m_music && path == m_musicPath && loop == m_musicLoop && Mix_PlayingMusic())
        return;
    Mix_HaltMusic();
    // Through an RWops the decoder is chosen by the file's content, not its name: a file named
    // .mp3 may hold another format.
    m_music.reset(Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), 1));
    // Stored even when loading failed; m_music is then null, so the next request for this path
    // tries again.
    m_musicPath = path;
    m_musicLoop = loop;
    if (!m_music) {
        logFailureOnce(path, "load music");
        return;
    }
    if (Mix_PlayMusic(m_music.get(), loop ? -1 : 1) != 0)
        logFailureOnce(path, "play music");
}

void MixerBackend::stopMusic() {
    if (!m_open)
        return;
    Mix_HaltMusic();
    m_music.reset();
    m_musicPath.clear();
}

Mix_Chunk* MixerBackend::chunkFor(const std::string& path) {
    if (auto found = m_chunks.find(path); found != m_chunks.end())
        return found->second.get();
    // Only successful loads are cached, so a failed path is tried again at the next request.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        logFailureOnce(path, "load sound");
        return nullptr;
    }
    m_chunks.emplace(path, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk));
    return chunk;
}

int MixerBackend::channelForNextEffect() {
    const int count = channelCount();
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel))
            return channel;
    }
    // The channels double from 16 to 32 to 64. Those just added are idle, so the first of them, at
    // index count, can be used at once.
    if (count < kMaxChannels) {
        const int grown = Mix_AllocateChannels(std::min(count * 2, kMaxChannels));
        m_generations.resize(static_cast<std::size_t>(grown), 0);
        if (grown > count)
            return count;
    }
    // Every channel is busy: the effect that started longest ago gives way.
    const auto oldest = std::min_element(m_generations.begin(), m_generations.end());
    // Generations rise with every start, so the smallest is the oldest: with 7, 3 and 9 channel 1
    // is cut, even if its sound loops.
    const int channel = static_cast<int>(oldest - m_generations.begin());
    Mix_HaltChannel(channel);
    return channel;
}

EffectHandle MixerBackend::playEffect(const std::string& path, bool loop) {
    if (!m_open)
        return {};
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk)
        return {};
    const int channel = channelForNextEffect();
    // Channels added since the last setEffectVolume have not received that volume yet.
    Mix_Volume(channel, m_effectVolume);
    // The last argument counts repeats after the first play: 0 plays once, -1 repeats forever.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        logFailureOnce(path, "play sound");
        return {};
    }
    const std::uint64_t generation = m_nextGeneration++;
    m_generations[static_cast<std::size_t>(channel)] = generation;
    return {channel, generation};
}

bool MixerBackend::isEffectPlaying(EffectHandle handle) const {
    if (!m_open || handle.channel < 0 || handle.channel >= channelCount())
        return false;
    // If a handle holds channel 2, generation 5 and a later sound took that channel as generation
    // 8, the handle is stale although the channel is busy.
    return m_generations[static_cast<std::size_t>(handle.channel)] == handle.generation &&
           Mix_Playing(handle.channel) != 0;
}

void MixerBackend::stopEffect(EffectHandle handle) {
    if (isEffectPlaying(handle))
        Mix_HaltChannel(handle.channel);
}

void MixerBackend::setMusicVolume(float volume) {
    if (m_open)
        Mix_VolumeMusic(toMixerVolume(volume));
}

void MixerBackend::setEffectVolume(float volume) {
    // Kept even when the mixer is closed, because playEffect applies it to the channel of each new
    // effect.
    m_effectVolume = toMixerVolume(volume);
    if (m_open)
        Mix_Volume(-1, m_effectVolume);
}

} // namespace engine
