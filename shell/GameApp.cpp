/*
 * Brings the game up at launch and follows the host into the background and back. Launch sets the
 * view and its design size before the splash scene is built, because that scene reads the window
 * size while it lays out its pictures. The two later hooks work on the shared director and audio
 * engine.
 */
#include "shell/GameApp.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "shell/BannerRoom.h"
#include "shell/GameState.h"
#include "shell/GoogleAnalytics.h"
#include "shell/HostClasses.h"
#include "shell/SplashActivity.h"

bool GameApp::onLaunch() {
    GoogleAnalytics::setTrackerWithTrackingId(host::kTrackingId);

    engine::Director& director = engine::Director::instance();
    director.setProjection(engine::Projection::TwoD);
    director.setOpenGLView(&engine::GLView::shared());
    engine::GLView::shared().setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    // Every run starts unsqueezed with the banner at the top, whatever an earlier run stored.
    engine::Store& store = engine::Store::instance();
    // Both settings are written before the first scene exists: makeAnchoredScene() reads
    // "Ad_Gravity_Bottom" and the scene-switch rule reads "Scale_Ratio".
    store.setFloat("Scale_Ratio", 1.0f);
    store.flush();
    store.setBool("Ad_Gravity_Bottom", false);
    store.flush();

    // Installed ahead of the first scene, so that no later switch happens without the rule.
    BannerRoom::install();
    director.runWithScene(SplashActivity::scene());
    return true;
}

void GameApp::onBackground() {
    engine::Director::instance().stopAnimation();
    engine::AudioEngine::instance().setBackgroundMusicVolume(0.0f);
    engine::AudioEngine::instance().setEffectsVolume(0.0f);
}

void GameApp::onForeground() {
    engine::Director::instance().startAnimation();
    // With the switch off, the volumes stay at the 0 that onBackground() set.
    if (sound_On_Off == 1) {
        engine::AudioEngine::instance().setBackgroundMusicVolume(10.0f);
        engine::AudioEngine::instance().setEffectsVolume(10.0f);
    }
}
