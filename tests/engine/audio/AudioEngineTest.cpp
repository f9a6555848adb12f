/*
 * Plays, stops and sets volumes through AudioEngine and checks both of its outputs: the lines it
 * records and the calls that reach the backend. Each call is recorded with the name as the game
 * gave it, while the backend gets resolved paths and hears nothing of sounds that cannot be found.
 * Effect ids come from the engine, so they count on even where the backend plays nothing.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/base/FileUtils.h"
#include "tests/support/engine/EngineFixture.h"

#include <gmock/gmock.h>

using engine::AudioEngine;
using engine::EffectKind;
using ::testing::ElementsAre;

namespace {

class AudioEngineTest : public enginetest::EngineFixture {
protected:
    // The cast is to a reference, so it throws if the engine runs on another kind of backend.
    engine::RecordingBackend& backend() {
        return dynamic_cast<engine::RecordingBackend&>(AudioEngine::instance().backend());
    }
    // Resolves names through FileUtils, so the expected calls hold no path of a particular
    // machine.
    static std::string pathOf(const std::string& name) {
        return engine::FileUtils::instance().fullPathFor(name);
    }
};

// The list must match in full and in order. An effect's line ends with its id, which the stop line
// repeats; the volume getters return the value set last.
TEST_F(AudioEngineTest, EveryCallEmitsItsLineWithTheFileNameAsGiven) {
    AudioEngine& audio = AudioEngine::instance();
    audio.playBackgroundMusic("HiddenMainScreen.mp3", true);
    audio.playBackgroundMusic("HiddenMainScreen.mp3", false);
    const unsigned id = audio.playEffect("Btn Press.mp3");
    audio.stopEffect(id);
    audio.setBackgroundMusicVolume(10.0f);
    audio.setEffectsVolume(5.0f);
    audio.setEffectsVolume(0.0f);

    EXPECT_THAT(allLines(),
                ElementsAre("audio music \"HiddenMainScreen.mp3\" loop",
                            "audio music \"HiddenMainScreen.mp3\" once", "audio effect \"Btn Press.mp3\" 1",
                            "audio stop 1", "audio music-volume 10", "audio effect-volume 5",
                            "audio effect-volume 0"));
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 10.0f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
}

TEST_F(AudioEngineTest, BackendGetsResolvedPathsAndRawVolumes) {
    AudioEngine& audio = AudioEngine::instance();
    // Checked first, because a missing file would keep the call from the backend and make the
    // comparison below misleading.
    ASSERT_FALSE(pathOf("Hint.mp3").empty());
    audio.playBackgroundMusic("HiddenMainScreen.mp3", true);
    audio.playEffect("Hint.mp3", true);
    audio.setBackgroundMusicVolume(5.0f);
    audio.setEffectsVolume(10.0f);
    audio.stopBackgroundMusic();

    EXPECT_THAT(backend().calls(), ElementsAre("playMusic " + pathOf("HiddenMainScreen.mp3") + " loop",
                                               "playEffect " + pathOf("Hint.mp3") + " loop", "musicVolume 5",
                                               "effectVolume 10", "stopMusic"));
}

// A stop does not free its id, and a missing file uses one up. A late stop can therefore not hit a
// newer sound by sharing its number.
TEST_F(AudioEngineTest, EffectIdsStartAtOneAndAreNeverReused) {
    AudioEngine& audio = AudioEngine::instance();
    const unsigned first = audio.playEffect("Btn Press.mp3");
    audio.stopEffect(first);
    const unsigned second = audio.playEffect("Btn Press.mp3");
    const unsigned third = audio.playEffect("Missing Sound.mp3");
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    EXPECT_EQ(third, 3u);

    // Numbering starts again with a new engine. It is fetched anew here, since the reference above
    // belongs to the old one.
    AudioEngine::resetInstance();
    EXPECT_EQ(AudioEngine::instance().playEffect("Btn Press.mp3"), 1u);
}

// The complaint follows the first request for a name and is not repeated for the second. Even so,
// the caller gets a nonzero id, and stopping it is recorded without reaching the backend.
TEST_F(AudioEngineTest, MissingFileIsLoggedOnceByNameAndStillRecorded) {
    AudioEngine& audio = AudioEngine::instance();
    const unsigned a = audio.playEffect("No Such Sound.mp3");
    const unsigned b = audio.playEffect("No Such Sound.mp3");
    audio.playBackgroundMusic("No Such Music.mp3", true);

    EXPECT_THAT(allLines(),
                ElementsAre("audio effect \"No Such Sound.mp3\" 1", "log cannot load sound No Such Sound.mp3",
                            "audio effect \"No Such Sound.mp3\" 2", "audio music \"No Such Music.mp3\" loop",
                            "log cannot load sound No Such Music.mp3"));
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_TRUE(backend().calls().empty());

    audio.stopEffect(a);
    EXPECT_TRUE(hasLine("audio stop 1"));
    EXPECT_TRUE(backend().calls().empty());
}

// The engine forgets an effect once it is stopped, so the repeated stop and the unknown 999 are
// just recorded. The 0 in the backend's call is the backend's own number for the sound, which the
// engine knows as 1.
TEST_F(AudioEngineTest, StopReachesTheBackendOnlyForAnEffectItPlays) {
    AudioEngine& audio = AudioEngine::instance();
    const unsigned id = audio.playEffect("Hint.mp3");
    audio.stopEffect(id);
    audio.stopEffect(id);
    audio.stopEffect(999);

    EXPECT_THAT(backend().calls(), ElementsAre("playEffect " + pathOf("Hint.mp3") + " once", "stopEffect 0"));
    EXPECT_THAT(lines(EffectKind::StopEffect), ElementsAre("audio stop 1", "audio stop 1", "audio stop 999"));
}

} // namespace
