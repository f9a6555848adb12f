/*
 * Checks the settings panel of the main menu: a settings button that slides a sound switch and a
 * share button out and back, and the sound state they act on. Most tests read the recorded audio
 * and host lines and step time by hand, so they can look just before and just after the one-second
 * mark at which the items become enabled. The last fixture plugs in the real mixer instead and
 * reads its volumes. The sound state is the global `sound_On_Off`, which outlives a menu, while
 * open or closed belongs to each panel.
 */
#include "tests/menus/PanelFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SettingPanelTest : public PanelFixture {
protected:
    // The ids of the clicks played so far, in order.
    std::vector<unsigned> clickIds() const {
        // Reads only what was recorded since the last clearing, so an id needed later has to be
        // fetched before clearEffects().
        std::vector<unsigned> ids;
        for (const engine::EffectRecord& r : m_recorder.records())
            if (r.kind == engine::EffectKind::Effect && r.file == "Btn Press.mp3")
                ids.push_back(r.id);
        return ids;
    }
};

struct BuildCase {
    int soundOnOff;
    const char* soundPicture;
};

class SettingPanelBuildTest : public SettingPanelTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(SettingPanelBuildTest, StartsClosedAboveEverythingWithTheSwitchShowingTheSoundState) {
    // Set before the menu is built, because the panel picks the switch's picture while it is being
    // made.
    sound_On_Off = GetParam().soundOnOff;
    openMainMenu();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->getPosition(), (engine::Vec2{0, 202.5f}));
    // As the last child the panel is drawn over its siblings of equal z-order.
    EXPECT_EQ(mainMenu()->getChildren().back(), panel());

    // Drawn in the order sound switch, share button, settings button: the settings button covers the others.
    std::vector<engine::Node*> items = panel()->getChildren();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], item(kSound));
    EXPECT_EQ(items[1], item(kShare));
    EXPECT_EQ(items[2], item(kSetting));
    const struct {
        int tag;
        const char* picture;
        bool enabled;
    } expected[] = {{kSetting, "setting.png", true},
                    {kSound, GetParam().soundPicture, false},
                    {kShare, "share.png", false}};
    for (const auto& e : expected) {
        engine::MenuItemImage* it = item(e.tag);
        ASSERT_NE(it, nullptr) << e.tag;
        // While closed, all three items share one point, so they form a pile and the topmost takes
        // the tap.
        expectAt(e.tag, kHome);
        EXPECT_FLOAT_EQ(it->getScaleX(), 2.0f / 3) << e.tag;
        EXPECT_FLOAT_EQ(it->getScaleY(), 0.75f) << e.tag;
        EXPECT_EQ(it->getNormalImage()->getPictureName(), e.picture);
        // Normal and pressed picture are the same file, so pressing an item does not change its
        // look.
        EXPECT_EQ(it->getSelectedImage()->getPictureName(), e.picture);
        EXPECT_EQ(it->isEnabled(), e.enabled) << e.tag;
        EXPECT_TRUE(it->isVisible()) << e.tag;
    }
}

INSTANTIATE_TEST_SUITE_P(SoundState, SettingPanelBuildTest,
                         ::testing::Values(BuildCase{1, "soundon.png"}, BuildCase{0, "soundoff.png"}));

TEST_F(SettingPanelTest, OpeningSlidesTheRowOutWithAnOvershootAndEnablesItAfterOneSecond) {
    openMainMenu();
    tapItem(kSetting);
    // Each settings click first stops the one kept before it; with none kept yet, the id is 0.
    EXPECT_EQ(allLines(), (std::vector<std::string>{"audio stop 0", clickLine(clickIds().at(0))}))
        << "the click is kept; the layer's own handler does not see the tap";

    float furthest = 0;
    // Steps 59 frames, one short of a second at 60 frames a second, and keeps the largest x on the
    // way. The resting place alone would not reveal the overshoot.
    for (int frame = 1; frame < 60; ++frame) {
        frames(1);
        furthest = std::max(furthest, item(kShare)->getPosition().x);
    }
    EXPECT_GT(furthest, rowSlot(2).x) << "back-out easing overshoots the row";
    EXPECT_FALSE(item(kSound)->isEnabled());
    EXPECT_FALSE(item(kShare)->isEnabled());

    // The 60th frame completes the second: the slide ends and the items are enabled in this same
    // frame.
    frames(1);
    expectAt(kSound, rowSlot(1));
    expectAt(kShare, rowSlot(2));
    expectAt(kSetting, kHome);
    EXPECT_TRUE(item(kSound)->isEnabled());
    EXPECT_TRUE(item(kShare)->isEnabled());
    EXPECT_NEAR(rowSlot(2).x - rowSlot(1).x, 64 + 15, 1e-3f);
}

TEST_F(SettingPanelTest, ItemsTakeNoTapUntilOneSecondAfterTheOpening) {
    openMainMenu();
    tapItem(kSetting);
    seconds(0.9);
    clearEffects();
    // Both taps are aimed at where the items are at 0.9 s, nearly in place but still disabled.
    tapItem(kSound);
    tapItem(kShare);
    EXPECT_EQ(sound_On_Off, 1);
    EXPECT_EQ(clicks(), 0);
    EXPECT_FALSE(hasLine(shareLine()));

    // 0.9 s and 0.1 s make up the full second; the same tap now switches the sound.
    seconds(0.1);
    tapItem(kSound);
    EXPECT_EQ(sound_On_Off, 0);
}

TEST_F(SettingPanelTest, ClosingWithinOneSecondCancelsTheEnablingAndSlidesBackFromWhereTheItemsAre) {
    openMainMenu();
    tapItem(kSetting);
    seconds(0.5);
    // Taken in mid-slide, at 0.5 s, as the start of the way back.
    const engine::Vec2 from = item(kShare)->getPosition();
    ASSERT_GT(from.x, kHome.x);
    // Fetched before the lines are cleared, because the closing click must stop exactly this
    // sound.
    const unsigned openingClick = clickIds().at(0);
    clearEffects();

    tapItem(kSetting);
    EXPECT_EQ(allLines(), (std::vector<std::string>{"audio stop " + std::to_string(openingClick),
                                                    clickLine(clickIds().at(0))}));
    // No easing: halfway in time is halfway in space.
    seconds(0.5);
    const engine::Vec2 halfway = from + (kHome - from) * 0.5f;
    EXPECT_NEAR(item(kShare)->getPosition().x, halfway.x, 1e-3f);
    seconds(0.5);
    expectAt(kSound, kHome);
    expectAt(kShare, kHome);

    // The opening would have enabled the items 0.5 s after the closing tap. Waiting far beyond
    // that shows the pending step was cancelled and not merely late.
    seconds(2.0);
    EXPECT_FALSE(item(kSound)->isEnabled());
    EXPECT_FALSE(item(kShare)->isEnabled());
    clearEffects();
    tapItem(kSound); // the settings button covers the pile: it opens again
    // The tap was aimed at the sound switch, but the sound state is unchanged and one click was
    // heard: the settings button took it.
    EXPECT_EQ(sound_On_Off, 1);
    EXPECT_EQ(clicks(), 1);
    seconds(1.0);
    expectAt(kShare, rowSlot(2));
}

TEST_F(SettingPanelTest, OpeningAgainWhileClosingRestartsTheSlideAndTheFullSecond) {
    openMainMenu();
    openPanel();
    tapItem(kSetting);
    seconds(0.5);
    const engine::Vec2 from = item(kSound)->getPosition();
    ASSERT_LT(from.x, rowSlot(1).x);

    tapItem(kSetting);
    frames(1);
    EXPECT_GT(item(kSound)->getPosition().x, from.x) << "the new slide starts where the old one stood";
    // One frame and 0.9 s make 55 frames since the new opening, too few; the next 0.1 s brings 61.
    // Had the count gone on from an earlier opening, the item would be enabled already.
    seconds(0.9);
    EXPECT_FALSE(item(kSound)->isEnabled());
    seconds(0.1);
    EXPECT_TRUE(item(kSound)->isEnabled());
    expectAt(kSound, rowSlot(1));
    expectAt(kShare, rowSlot(2));
}

// A press without a release shows the selected picture, so this test looks at both pictures after
// every switch; one that was not swapped would flash the old state under the finger.
TEST_F(SettingPanelTest, SoundSwitchSilencesAndRestoresWithItsPictureAlsoWhilePressed) {
    openMainMenu();
    openPanel();
    clearEffects();

    pressItem(kSound);
    EXPECT_EQ(shown(kSound), "soundon.png");
    releaseItem(kSound);
    std::vector<std::string> sounds = noticeableLines();
    ASSERT_EQ(sounds.size(), 4u);
    // Only the beginning is compared, since the id of the stopped click was cleared with the lines
    // before.
    EXPECT_EQ(sounds[0].rfind("audio stop ", 0), 0u);
    // The click is played before the volumes go to 0, so it comes first in the list.
    EXPECT_EQ(sounds[1], clickLine(clickIds().back()));
    EXPECT_EQ(sounds[2], "audio music-volume 0");
    EXPECT_EQ(sounds[3], "audio effect-volume 0");
    EXPECT_EQ(sound_On_Off, 0);
    EXPECT_EQ(item(kSound)->getNormalImage()->getPictureName(), "soundoff.png");
    // This press is released further down, which completes the second switch.
    pressItem(kSound);
    EXPECT_EQ(shown(kSound), "soundoff.png");

    const unsigned offClick = clickIds().back();
    clearEffects();
    releaseItem(kSound);
    // Switching on also starts the music anew, after both volumes are back.
    EXPECT_EQ(noticeableLines(), (std::vector<std::string>{"audio stop " + std::to_string(offClick),
                                                           clickLine(clickIds().back()),
                                                           "audio music-volume 10", "audio effect-volume 10",
                                                           "audio music \"HiddenMainScreen.mp3\" loop"}));
    EXPECT_EQ(sound_On_Off, 1);
    pressItem(kSound);
    EXPECT_EQ(shown(kSound), "soundon.png");
    EXPECT_EQ(item(kSound)->getSelectedImage()->getPictureName(), "soundon.png");
    releaseItem(kSound);

    // The panel stayed open: the settings button now closes it.
    tapItem(kSetting);
    seconds(1.0);
    expectAt(kSound, kHome);
}

TEST_F(SettingPanelTest, SoundOffCarriesToTheNextMainMenuWhichStartsClosed) {
    openMainMenu();
    openPanel();
    tapItem(kSound);
    ASSERT_EQ(sound_On_Off, 0);

    openMainMenu();
    expectAt(kSound, kHome);
    EXPECT_FALSE(item(kShare)->isEnabled());
    EXPECT_EQ(shown(kSound), "soundoff.png");
    // If the open state were carried over like the sound, this first tap would close the panel and
    // the row would not slide out.
    tapItem(kSetting); // closed: this opens
    seconds(1.0);
    expectAt(kShare, rowSlot(2));
}

// The window's sound goes through SDL2_mixer: the switch must silence the mixer itself.
class SettingPanelMixerTest : public SettingPanelTest {
protected:
    void SetUp() override {
        SettingPanelTest::SetUp();
        // SDL reads the driver's name when audio is initialised, so it must be set before the
        // backend is made. The dummy driver needs no sound device.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto backend = std::make_unique<engine::MixerBackend>();
        ASSERT_TRUE(backend->isOpen());
        engine::AudioEngine::instance().setBackend(std::move(backend));
    }
    void TearDown() override {
        // Drops the engine together with the mixer backend first, so that the base fixture cleans
        // up without it.
        engine::AudioEngine::resetInstance();
        SettingPanelTest::TearDown();
    }
    // The loudest effect channel.
    static int loudestChannel() {
        // An argument of -1 asks SDL_mixer for the channel count or the volume without changing
        // it. A maximum of 0 means that every channel is silent.
        int loudest = 0;
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            loudest = std::max(loudest, Mix_Volume(channel, -1));
        return loudest;
    }
};

TEST_F(SettingPanelMixerTest, SoundOffSilencesMusicAndEveryEffectUntilSwitchedOn) {
    openMainMenu();
    ASSERT_TRUE(Mix_PlayingMusic());
    openPanel();
    tapItem(kSound);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(loudestChannel(), 0);

    // A click played later stays silent too.
    tapItem(kSetting);
    EXPECT_EQ(loudestChannel(), 0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);

    // Lets the closing slide finish, so that openPanel() starts from a closed, resting row.
    seconds(1.0);
    openPanel();
    tapItem(kSound);
    // The volume of 10 seen in the recorded lines arrives here as the mixer's maximum.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    EXPECT_EQ(loudestChannel(), MIX_MAX_VOLUME);
    EXPECT_TRUE(Mix_PlayingMusic());
}

} // namespace
