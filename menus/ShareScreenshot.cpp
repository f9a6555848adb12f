/*
 * Saves a picture of the menu without its start and panel buttons, then opens the share sheet if
 * the file was written. Touches and panel buttons are shut off first, with timers to bring them
 * back whatever the save does. Hiding, drawing, writing and restoring all happen inside one call
 * to saveScreenshot().
 */
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "menus/HelloWorld.h"
#include "shell/demoClass.h"

#include <string>

namespace {

constexpr float kParked = 100000000.0f;

} // namespace

void HelloWorld::shareScreenshot() {
    demoClass::ZemPromotion_HideMoreButton();
    DisabledPanel();
    scheduleOnce(
        "EnabledPanel", [this](float dt) { EnabledPanel(dt); }, 2.0f);
    scheduleOnce(
        "More_delay", [this](float dt) { More_delay(dt); }, 0.5f);
    setTouchEnabled(false);
    scheduleOnce(
        "TouchEnable", [this](float dt) { TouchEnable(dt); }, 2.0f);
    engine::AudioEngine::instance().playEffect("Btn Press.mp3", false);

    // A failed save restores the menu just as a successful one does; only the share request depends on it.
    if (saveScreenshot())
        demoClass::Open_Share_Sheet();
}

bool HelloWorld::saveScreenshot() {
    // Pictures on screen keep their textures; the others are read again when next shown.
    engine::Director::instance().getTextureCache().removeAllTextures();
    const engine::Vec2 unit = panelUnits();
    // The layout size times the unit gives the window size back, cut to whole pixels.
    engine::RenderTarget target(static_cast<int>(unit.x * 768), static_cast<int>(unit.y * 1024));

    m_start->setPosition(kParked, kParked);
    HideSettingPanel();
    // Drawing the parent takes in whatever it holds besides this layer.
    target.draw(*getParent());
    const engine::Image image = target.readPixels();

    const std::string path = engine::FileUtils::instance().getWritablePath() + "Image_Save.png";
    std::string reason;
    const bool saved = image.savePng(path, &reason);
    if (saved)
        engine::log("Image Captured Successfully");
    else
        engine::log("Image capture failed: %s: %s", path.c_str(), reason.c_str());

    ShowSettingPanel();
    // The start button was moved rather than hidden, so its place has to be set again.
    m_start->setPosition(design(500, 324));
    return saved;
}
