/*
 * Runs a row of three buttons that start stacked at one point: a tap on the setting button slides
 * sound and share out to its right, and the next tap slides them back. The tag of the tapped item
 * picks the action, and m_panelOpen tells opening from closing. A scheduled call named
 * "EnabledPanel" makes the two buttons usable once they have arrived. create_SettingPanel() must
 * run first, because the other methods use the item pointers it stores.
 */
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "menus/HelloWorld.h"
#include "shell/GameState.h"

#include <memory>
#include <string>

namespace {

constexpr float kSlideSeconds = 1.0f;
constexpr float kRowGap = 15.0f;

// Both states get a sprite of the same picture, so a press does not change the look of the button.
void showPicture(engine::MenuItemImage& item, const std::string& picture) {
    item.setNormalImage(engine::Sprite::create(picture));
    item.setSelectedImage(engine::Sprite::create(picture));
}

} // namespace

// Window points per unit of a 768 by 1024 layout, separately for each axis: a 1536 by 1024 window
// gives (2, 1).
engine::Vec2 HelloWorld::panelUnits() {
    const engine::Size window = engine::Director::instance().getWinSize();
    return {window.width / 768, window.height / 1024};
}

// The closed place of all three buttons, measured inside their menu. In a 768 by 1024 window it is
// (50, 600), which the menu's own offset of 270 lifts to y 870 in the layer.
engine::Vec2 HelloWorld::panelHome() {
    const engine::Vec2 unit = panelUnits();
    return {50 * unit.x, 600 * unit.y};
}

void HelloWorld::create_SettingPanel() {
    const auto makeItem = [this](const char* picture, int tag) {
        auto item = engine::MenuItemImage::create(
            picture, picture, [this](engine::MenuItem* tapped) { ActionOnSettingPanel(tapped); });
        const engine::Vec2 unit = panelUnits();
        item->setScale(unit.x * 0.5f, unit.y);
        item->setTag(tag);
        item->setPosition(panelHome());
        return item;
    };
    auto setting = makeItem("setting.png", kSettingTag);
    auto sound = makeItem("soundon.png", kSoundTag);
    auto share = makeItem("share.png", kShareTag);

    auto menu = engine::Menu::create();
    m_soundButton = menu->addItem(std::move(sound));
    m_shareButton = menu->addItem(std::move(share));
    m_settingButton = menu->addItem(std::move(setting));
    menu->setPosition(0, 0);
    engine::Menu* panelMenu = addChild(std::move(menu), kPanelZOrder);
    const engine::Vec2 unit = panelUnits();
    panelMenu->setPosition(0 * unit.x, 270 * unit.y);

    // Music starts here only when sound is on; otherwise switchSound() starts it when the player
    // turns sound on.
    if (sound_On_Off == 1) {
        showPicture(*m_soundButton, "soundon.png");
        engine::AudioEngine::instance().playBackgroundMusic("HiddenMainScreen.mp3", true);
    } else {
        showPicture(*m_soundButton, "soundoff.png");
    }
    // While the panel is closed, sound and share stand at the same point as setting, so they are
    // disabled to leave taps there to the setting button.
    DisabledPanel();
    m_panelOpen = 0;
}

void HelloWorld::ActionOnSettingPanel(engine::MenuItem* item) {
    switch (item->getTag()) {
    case kSettingTag:
        if (m_panelOpen == 0)
            openPanel();
        else
            closePanel();
        return;
    case kSoundTag:
        switchSound();
        return;
    case kShareTag:
        shareScreenshot();
        return;
    default:
        return;
    }
}

// Runs from the scheduler under the name "EnabledPanel", both after the panel opens and after a
// share.
void HelloWorld::EnabledPanel(float /*dt*/) {
    m_soundButton->setEnabled(true);
    m_shareButton->setEnabled(true);
}

void HelloWorld::DisabledPanel() {
    m_soundButton->setEnabled(false);
    m_shareButton->setEnabled(false);
}

void HelloWorld::HideSettingPanel() {
    m_settingButton->setVisible(false);
    m_soundButton->setVisible(false);
    m_shareButton->setVisible(false);
}

void HelloWorld::ShowSettingPanel() {
    m_settingButton->setVisible(true);
    m_soundButton->setVisible(true);
    m_shareButton->setVisible(true);
}

// Stops the previous click by its stored id before playing a new one, so quick taps do not pile up
// sounds.
void HelloWorld::keepClick() {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.stopEffect(m_lastClickId);
    m_lastClickId = audio.playEffect("Btn Press.mp3", false);
}

void HelloWorld::openPanel() {
    keepClick();
    m_panelOpen = 1;
    DisabledPanel();
    // Drops a timer left by an earlier call, so the buttons stay disabled for the full slide
    // counted from this tap.
    unschedule("EnabledPanel");
    scheduleOnce(
        "EnabledPanel", [this](float dt) { EnabledPanel(dt); }, kSlideSeconds);
    const engine::Vec2 from = m_settingButton->getPosition();
    // Slots count outward from the setting button. With setting at x 50 and items 100 wide, sound
    // goes to 50 + 115 = 165 and share to 50 + 230 = 280.
    int slot = 1;
    for (engine::MenuItemImage* item : {m_soundButton, m_shareButton}) {
        // A slide may still be under way from the last tap; left running, it would move the same
        // item as the new one.
        item->stopAllActions();
        const float width = item->boundingBox().size.width;
        const engine::Vec2 to{from.x + slot * (width + kRowGap), from.y};
        item->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, to)));
        ++slot;
    }
}

void HelloWorld::closePanel() {
    // Closing within a second of opening leaves the enable timer pending; it must go, or it would
    // enable the buttons after they have been put away.
    unschedule("EnabledPanel");
    keepClick();
    m_panelOpen = 0;
    for (engine::MenuItemImage* item : {m_soundButton, m_shareButton}) {
        item->stopAllActions();
        item->setEnabled(false);
        item->runAction(engine::MoveTo::create(kSlideSeconds, panelHome()));
    }
}

// Turning sound off only lowers both volumes, while turning it on also asks for the music, which
// has not been started if the menu was built with sound off.
void HelloWorld::switchSound() {
    keepClick();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    if (sound_On_Off == 1) {
        sound_On_Off = 0;
        audio.setBackgroundMusicVolume(0.0f);
        audio.setEffectsVolume(0.0f);
        showPicture(*m_soundButton, "soundoff.png");
        return;
    }
    sound_On_Off = 1;
    audio.setBackgroundMusicVolume(10.0f);
    audio.setEffectsVolume(10.0f);
    audio.playBackgroundMusic("HiddenMainScreen.mp3", true);
    showPicture(*m_soundButton, "soundon.png");
}
