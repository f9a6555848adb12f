/*
 * Puts the real SDL_mixer backend under AudioEngine and asks SDL_mixer itself what plays, on which
 * channel and how loudly. The engine owns the backend, while the fixture keeps a plain pointer for
 * questions the engine does not answer. The tests cover channel reuse, the channel limit, volumes
 * and undecodable files. The last one stands outside the fixture, because it needs the device to
 * fail to open, which SetUp would reject.
 */
#include "engine/audio/MixerBackend.h"
#include "engine/audio/AudioEngine.h"
#include "tests/support/engine/EngineFixture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <string>

using engine::AudioEngine;
using engine::EffectKind;
using engine::MixerBackend;

namespace {

// The mixer under SDL's dummy audio driver: it mixes into nothing, but channels play as on a device.
// Effects loop, so none ends by itself while a test looks at it.
class MixerBackendTest : public enginetest::EngineFixture {
protected:
    // The driver must be chosen before the backend is built, since the constructor opens the
    // device. The pointer is taken before the move, which leaves the local variable empty.
    void SetUp() override {
        EngineFixture::SetUp();
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto backend = std::make_unique<MixerBackend>();
        m_mixer = backend.get();
        AudioEngine::instance().setBackend(std::move(backend));
        ASSERT_TRUE(m_mixer->isOpen());
    }
    // Dropping the engine destroys the mixer it owns, so m_mixer dangles from here on. It happens
    // before the base class takes down its part.
    void TearDown() override {
        AudioEngine::resetInstance();
        EngineFixture::TearDown();
    }

    // Not owned; valid while the engine keeps this backend.
    MixerBackend* m_mixer = nullptr;
};

// Both effects get channel 0 in turn. The first id must not be taken to mean whatever plays there
// now, or stopping it would silence the second effect.
TEST_F(MixerBackendTest, StoppingAnEndedEffectLeavesTheNextSoundOnItsChannel) {
    AudioEngine& audio = AudioEngine::instance();
    const unsigned first = audio.playEffect("Btn Press.mp3", true);
    // Channel -1 makes SDL_mixer count the playing channels, while a channel number asks about
    // that one.
    ASSERT_EQ(Mix_Playing(-1), 1);
    ASSERT_TRUE(Mix_Playing(0));
    Mix_HaltChannel(0); // as if it had played to its end

    const unsigned second = audio.playEffect("Hint.mp3", true);
    ASSERT_TRUE(Mix_Playing(0)) << "the free channel is taken again";
    audio.stopEffect(first);
    EXPECT_TRUE(Mix_Playing(0));

    audio.stopEffect(second);
    EXPECT_FALSE(Mix_Playing(0));
}

// Once the limit is reached, a further effect takes the place of the oldest and the count stays
// the same. Of the three stops below, two therefore silence something: the first id lost its
// channel to the newest.
TEST_F(MixerBackendTest, MoreEffectsThanChannelsAddChannelsThenCutTheOldest) {
    AudioEngine& audio = AudioEngine::instance();
    std::vector<unsigned> ids;
    for (int i = 0; i < MixerBackend::kMaxChannels; ++i)
        ids.push_back(audio.playEffect("Btn Press.mp3", true));
    EXPECT_EQ(m_mixer->channelCount(), MixerBackend::kMaxChannels);
    EXPECT_EQ(Mix_Playing(-1), MixerBackend::kMaxChannels);

    const unsigned newest = audio.playEffect("Hint.mp3", true);
    EXPECT_EQ(m_mixer->channelCount(), MixerBackend::kMaxChannels);
    EXPECT_EQ(Mix_Playing(-1), MixerBackend::kMaxChannels);

    audio.stopEffect(ids[0]); // was cut for the newest: nothing more stops
    EXPECT_EQ(Mix_Playing(-1), MixerBackend::kMaxChannels);
    audio.stopEffect(ids[1]);
    audio.stopEffect(newest);
    EXPECT_EQ(Mix_Playing(-1), MixerBackend::kMaxChannels - 2);
}

// The game's 0 to 10 is stretched over the mixer's 0 to 128, rounded and held within that range: 1
// gives 12.8, so 13, while 25 stays at the top and -3 at the bottom. NaN compares false with
// everything and could slip through a simple range check, so it has its own case.
TEST_F(MixerBackendTest, GameVolumesMapOntoTheMixerRange) {
    struct Case {
        float volume;
        int mixer;
    };
    const Case cases[] = {{10.0f, MIX_MAX_VOLUME},
                          {5.0f, MIX_MAX_VOLUME / 2},
                          {0.0f, 0},
                          {25.0f, MIX_MAX_VOLUME},
                          {-3.0f, 0},
                          {1.0f, 13},
                          {NAN, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MixerBackend::toMixerVolume(c.volume), c.mixer) << c.volume;
}

// A volume of -1 asks for the current value without changing it.
TEST_F(MixerBackendTest, VolumesReachMusicAndEveryEffectChannel) {
    AudioEngine& audio = AudioEngine::instance();
    audio.setBackgroundMusicVolume(5.0f);
    audio.setEffectsVolume(5.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

    // Channels added later play at the same volume.
    for (int i = 0; i < MixerBackend::kInitialChannels + 1; ++i)
        audio.playEffect("Btn Press.mp3", true);
    // Channels count from zero, so this index is the first one added beyond the initial set.
    // SDL_mixer starts a new channel at full volume, so the backend has to apply the current
    // setting to it.
    EXPECT_EQ(Mix_Volume(MixerBackend::kInitialChannels, -1), MIX_MAX_VOLUME / 2);

    audio.setBackgroundMusicVolume(0.0f);
    audio.setEffectsVolume(10.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(MixerBackend::kInitialChannels, -1), MIX_MAX_VOLUME);
}

// Asking for the same music again must not leave silence behind, and the empty log shows that the
// file was found and decoded.
TEST_F(MixerBackendTest, MusicPlaysOnWhenAskedAgainAndStops) {
    AudioEngine& audio = AudioEngine::instance();
    audio.playBackgroundMusic("HiddenMainScreen.mp3", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.playBackgroundMusic("HiddenMainScreen.mp3", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(lines(EffectKind::Log).empty());
}

TEST_F(MixerBackendTest, UndecodableSoundIsLoggedOnceAndPlaysNothing) {
    const std::string path = writableDir() + "Broken.mp3";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(path) << "not a sound at all";
    AudioEngine& audio = AudioEngine::instance();
    audio.playEffect(path);
    audio.playEffect(path);
    audio.playBackgroundMusic(path, true);

    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
    const auto logs = lines(EffectKind::Log);
    // Unlike a missing file, this one is found and fails in decoding. The two effect requests
    // share one message and the music has its own; the second effect is still recorded with id 2.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_THAT(logs[0], ::testing::HasSubstr("cannot load sound " + path));
    EXPECT_THAT(logs[1], ::testing::HasSubstr("cannot load music " + path));
    EXPECT_EQ(countLines("audio effect \"" + path + "\" 2"), 1);
}

// Without a sound device the backend stays silent and the engine still records every call.
TEST(MixerBackendNoDevice, LogsOnceAndStaysSilent) {
    // With no fixture here, the test clears the engine and keeps its own recorder, which must
    // exist before the backend logs from its constructor.
    AudioEngine::resetInstance();
    engine::EffectRecorder recorder;
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto backend = std::make_unique<MixerBackend>();
    // Set back at once, so tests that follow in the same process can open the dummy device.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(backend->isOpen());
    EXPECT_FALSE(backend->playEffect("/nowhere.wav", false).valid());
    // A made-up handle: without a device the answer is simply no.
    EXPECT_FALSE(backend->isEffectPlaying({0, 1}));

    AudioEngine::instance().setBackend(std::move(backend));
    AudioEngine::instance().playBackgroundMusic("/nowhere.mp3", true);
    AudioEngine::instance().setEffectsVolume(10.0f);
    const auto logs = recorder.lines(EffectKind::Log);
    // The first message comes from building the backend, the second from the engine, which could
    // not find the file. The volume call adds none and is still recorded.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_THAT(logs[0], ::testing::HasSubstr("sound is off"));
    EXPECT_EQ(logs[1], "log cannot load sound /nowhere.mp3");
    EXPECT_EQ(recorder.lines(EffectKind::EffectVolume).size(), 1u);
    // Drops the silent backend while the recorder is alive, so the next test starts with a new
    // engine.
    AudioEngine::resetInstance();
}

} // namespace
