#pragma once
#include "engine/actions/Animate.h"
#include "shell/ScreenLayer.h"

#include <memory>
#include <vector>

namespace engine {
class MenuItem;
class MenuItemImage;
class Scene;
class Sprite;
struct Touch;
} // namespace engine

// The main menu: animated background and Start picture, the menu music, the way to the page selection,
// and the settings panel in the top left corner (sound switch, screenshot and share).
class HelloWorld : public ScreenLayer {
public:
    static constexpr int kSettingTag = 1000;
    static constexpr int kSoundTag = 1002;
    static constexpr int kShareTag = 1003;
    static constexpr int kPanelZOrder = 50000;

    static std::unique_ptr<engine::Scene> scene();
    static std::unique_ptr<HelloWorld> create();
    const char* className() const override { return "HelloWorld"; }

    // Tells the host the main screen shows, sends the screen view, lays out, sets sound by sound_On_Off.
    bool init() override;
    // A touch on Start (edges included) hides the host's button, clicks and opens the page selection.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    // Asks the host's main activity for "getInstance" between two log lines; the screen stays.
    void onBackKey() override;

    // Timer target: shows the host's more-games button again.
    void More_delay(float dt);
    // Timer target: turns this layer's touch handling back on.
    void TouchEnable(float dt);

    // Builds the closed settings panel above everything else; with sound on it asks for the music again.
    void create_SettingPanel();
    // The handler of every panel item, by tag: 1000 opens or closes, 1002 switches sound, 1003 shares.
    void ActionOnSettingPanel(engine::MenuItem* item);
    // Enables the sound switch and the share button; also a one-shot timer target.
    void EnabledPanel(float dt = 0);
    // Disables the sound switch and the share button; the settings button is never disabled.
    void DisabledPanel();
    // Hide or show the settings button, the sound switch and the share button.
    void HideSettingPanel();
    void ShowSettingPanel();

private:
    // The panel's own divisors: window width / 768 and height / 1024, read afresh at each use.
    static engine::Vec2 panelUnits();
    // The point under the settings button where the closed panel keeps its items.
    static engine::Vec2 panelHome();
    // Stops the last click kept, plays a new one and keeps its id.
    void keepClick();
    void openPanel();
    void closePanel();
    void switchSound();
    void shareScreenshot();
    // Draws the running scene without the Start picture and the panel and saves it as "Image_Save.png" in
    // the writable folder; true when the file was written (the log line says which way it went).
    bool saveScreenshot();

    engine::Sprite* m_background = nullptr;
    engine::Animation m_startAnimation;
    engine::Animation m_backgroundAnimation;
    engine::Sprite* m_start = nullptr;
    unsigned m_lastClickId = 0;
    int m_panelOpen = 0;
    engine::MenuItemImage* m_settingButton = nullptr;
    engine::MenuItemImage* m_soundButton = nullptr;
    engine::MenuItemImage* m_shareButton = nullptr;
};
