/*
 * Checks what the application does at launch, when the renderer starts again, and when it goes to
 * the background and returns. Launching writes the shared settings and leaves the splash screen as
 * the running scene, and the tests read the result from the recorded lines, the store and the
 * director. Resetting the store instance stands for a new process: what is read afterwards comes
 * from the saved data and not from memory.
 */
#include "tests/support/game/GameFixture.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Application.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "shell/GameState.h"
#include "shell/HostClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LaunchTest : public GameFixture {
protected:
    // Every line but the `scene` ones, whose place around the first frame is the director's business.
    std::vector<std::string> linesWithoutScenes() const {
        std::vector<std::string> result;
        for (const std::string& line : allLines())
            if (line.rfind("scene ", 0) != 0)
                result.push_back(line);
        return result;
    }
};

// The order is part of the check: the tracker goes out first, then each setting is written and
// flushed on its own. The hideMore call comes last because building the splash screen makes it.
TEST_F(LaunchTest, LaunchHandsOverTrackerWritesSettingsThenRunsSplash) {
    launchApp();

    std::vector<std::string> expected = {
        hostLine(host::kAnalyticsClass, "setTrackerWithTrackingId", "(Ljava/lang/String;)V",
                 host::kTrackingId),
        "store set Scale_Ratio 1",
        "store flush",
        "store set Ad_Gravity_Bottom false",
        "store flush",
        mainActivityLine("hideMore"),
    };
    EXPECT_EQ(linesWithoutScenes(), expected);
    // The splash screen is already returned here, before the test asks for a frame; its "scene"
    // line is looked for only after one.
    ASSERT_NE(running(), nullptr);
    EXPECT_STREQ(running()->className(), "SplashActivity");
    frames(1);
    EXPECT_TRUE(hasLine("scene SplashActivity"));
    EXPECT_EQ(countLines("plog debug GoogleAnalyticsJni called"), 0); // the splash screen sends no view
}

// The window is deliberately not the design size: the frame takes 1280 by 800, while the game goes
// on working in 1024 by 768 units.
TEST_F(LaunchTest, LaunchConfiguresDisplayAndFrameRate) {
    launchApp(1280, 800);

    engine::Director& director = engine::Director::instance();
    EXPECT_EQ(director.getOpenGLView(), &engine::GLView::shared());
    EXPECT_EQ(engine::GLView::shared().getFrameSize(), (engine::Size{1280, 800}));
    EXPECT_EQ(director.getWinSize(), (engine::Size{1024, 768}));
    EXPECT_EQ(director.getProjection(), engine::Projection::TwoD);
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_EQ(director.getAnimationInterval(), 1.0 / 60);
    ASSERT_NE(engine::Application::instance(), nullptr);
    EXPECT_TRUE(engine::Application::instance()->hasRun());
}

// Saves a squeeze of 0.5 and bottom gravity as if left by an earlier run. The launch has to
// replace both before the splash scene is built, or the scene would start anchored at the top and
// squeezed.
TEST_F(LaunchTest, LaunchOverwritesWhatAnEarlierRunStored) {
    engine::Store::instance().setFloat("Scale_Ratio", 0.5f);
    engine::Store::instance().setBool("Ad_Gravity_Bottom", true);
    engine::Store::instance().flush();
    engine::Store::resetInstance(); // the next process reads the file again

    launchApp();
    frames(1);

    // The defaults of -1 and true differ from the expected values, so a missing key cannot pass
    // for a written one.
    EXPECT_EQ(engine::Store::instance().getFloat("Scale_Ratio", -1), 1.0f);
    EXPECT_FALSE(engine::Store::instance().getBool("Ad_Gravity_Bottom", true));
    engine::Store::resetInstance();
    EXPECT_EQ(engine::Store::instance().getFloat("Scale_Ratio", -1), 1.0f); // flushed, not only in memory
    EXPECT_EQ(running()->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(running()->getScaleY(), 1.0f);
}

// A second start must reload each piece of graphics state exactly once and tell observers once,
// while the game itself carries on with the same scene.
TEST_F(LaunchTest, SecondRendererStartRestoresGlStateWithoutRelaunch) {
    launchApp();
    frames(2);
    engine::Scene* splash = running();
    int observed = 0;
    engine::NotificationCenter::instance().addObserver("event_come_to_foreground",
                                                       [&observed] { ++observed; });
    clearEffects();

    restartRenderer(800, 600);

    const engine::GLState::Counts& counts = engine::GLState::counts();
    EXPECT_EQ(counts.invalidateStateCache, 1);
    EXPECT_EQ(counts.reloadDefaultShaders, 1);
    EXPECT_EQ(counts.initPrimitives, 1);
    EXPECT_EQ(counts.reloadTextures, 1);
    EXPECT_EQ(counts.setGLDefaultValues, 1);
    EXPECT_EQ(observed, 1);
    EXPECT_EQ(allLines(), std::vector<std::string>{"notify event_come_to_foreground"});
    // Two more frames add no line, so the restart did not queue a scene change or repeat its
    // notice.
    frames(2);
    EXPECT_EQ(running(), splash);
    EXPECT_EQ(allLines(), std::vector<std::string>{"notify event_come_to_foreground"});
    // The size passed to the restart, 800 by 600, is not taken over; the frame keeps the one from
    // the launch.
    EXPECT_EQ(engine::GLView::shared().getFrameSize(), (engine::Size{1024, 768}));
}

// State of the sound switch with the lines and the volume expected on return. An empty list means
// that returning to the foreground touches no volume.
struct LifeCycleCase {
    int soundOnOff;
    std::vector<std::string> foregroundLines;
    float volumeAfter;
};

class LifeCycleTest : public LaunchTest, public ::testing::WithParamInterface<LifeCycleCase> {};

// Both volumes start at 5, a value neither step produces. Going to the background sets them to 0
// whatever the switch says; coming back sets 10 with the switch at 1 and leaves 0 with it at 0.
// Animation stops and resumes in both cases.
TEST_P(LifeCycleTest, BackgroundSilencesForegroundRestoresOnlyWithSoundOn) {
    const LifeCycleCase& c = GetParam();
    launchApp();
    frames(1);
    sound_On_Off = c.soundOnOff;
    engine::AudioEngine::instance().setBackgroundMusicVolume(5.0f); // as the pause overlay leaves it
    engine::AudioEngine::instance().setEffectsVolume(5.0f);
    engine::Application* app = engine::Application::instance();
    ASSERT_NE(app, nullptr);
    // Drops the lines from the two volume changes above, so that the exact comparison below sees
    // only what onBackground does.
    clearEffects();

    app->onBackground();
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    EXPECT_EQ(allLines(), (std::vector<std::string>{"audio music-volume 0", "audio effect-volume 0"}));
    clearEffects();

    app->onForeground();
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    EXPECT_EQ(allLines(), c.foregroundLines);
    EXPECT_EQ(engine::AudioEngine::instance().getBackgroundMusicVolume(), c.volumeAfter);
    EXPECT_EQ(engine::AudioEngine::instance().getEffectsVolume(), c.volumeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    SoundSwitch, LifeCycleTest,
    ::testing::Values(LifeCycleCase{1, {"audio music-volume 10", "audio effect-volume 10"}, 10.0f},
                      LifeCycleCase{0, {}, 0.0f}));

} // namespace
