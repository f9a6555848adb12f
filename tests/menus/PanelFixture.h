#pragma once
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "menus/HelloWorld.h"
#include "tests/menus/ScreenFixture.h"

#include <string>

// The main menu with a player of its settings panel: taps on the items where they stand on the screen.
class PanelFixture : public ScreenFixture {
protected:
    static constexpr int kSetting = HelloWorld::kSettingTag;
    static constexpr int kSound = HelloWorld::kSoundTag;
    static constexpr int kShare = HelloWorld::kShareTag;
    // Where the closed panel keeps its items, in the panel menu: (50 x 4/3, 600 x 3/4).
    static constexpr engine::Vec2 kHome{50.0f * 1024 / 768, 450};

    // Runs a new main menu and forgets what its set-up did.
    void openMainMenu() {
        runScene(HelloWorld::scene());
        ASSERT_NE(mainMenu(), nullptr);
        clearEffects();
    }
    HelloWorld* mainMenu() const { return screenAs<HelloWorld>(); }
    // The panel's menu: the main menu's child at the panel's z-order.
    engine::Menu* panel() const {
        for (engine::Node* child : mainMenu()->getChildren())
            if (auto* menu = dynamic_cast<engine::Menu*>(child);
                menu && child->getZOrder() == HelloWorld::kPanelZOrder)
                return menu;
        return nullptr;
    }
    engine::MenuItemImage* item(int tag) const {
        return dynamic_cast<engine::MenuItemImage*>(panel()->getChildByTag(tag));
    }
    engine::Sprite* start() const { return spriteShowingEither(mainMenu(), "Start.png", "Start2.png"); }
    // The picture the item shows now (its pressed picture while a finger is on it).
    std::string shown(int tag) const { return item(tag)->getShownImage()->getPictureName(); }
    // The middle of the item's box on the screen.
    engine::Vec2 onScreen(int tag) const { return panel()->convertToWorldSpace(item(tag)->getPosition()); }
    // The item stands at `at` in the panel menu (to float rounding).
    void expectAt(int tag, engine::Vec2 at) const {
        EXPECT_NEAR(item(tag)->getPosition().x, at.x, 1e-3f) << tag;
        EXPECT_NEAR(item(tag)->getPosition().y, at.y, 1e-3f) << tag;
    }
    void pressItem(int tag) {
        const engine::Vec2 p = onScreen(tag);
        touchDown(p.x, p.y);
    }
    void releaseItem(int tag) {
        const engine::Vec2 p = onScreen(tag);
        touchUp(p.x, p.y);
    }
    void tapItem(int tag) {
        const engine::Vec2 p = onScreen(tag);
        tap(p.x, p.y);
    }
    // Opens the panel and waits the second after which its items take touches.
    void openPanel() {
        tapItem(kSetting);
        seconds(1.0);
    }
    // Where the opened panel puts the sound switch (slot 1) and the share button (slot 2): in a row right
    // of the settings button, 15 units apart.
    engine::Vec2 rowSlot(int slot) const {
        const float width = item(kSound)->getContentSize().width * item(kSound)->getScaleX();
        return {kHome.x + slot * (width + 15), kHome.y};
    }
    static std::string clickLine(unsigned id) {
        return "audio effect \"Btn Press.mp3\" " + std::to_string(id);
    }
    static std::string shareLine() {
        return hostLine(host::kBridgeClass, "SaveImageAndroidJNI", "(Ljava/lang/String;)V", "Image_Save.png");
    }
    static std::string showMoreLine() { return mainActivityLine("showMore"); }

private:
    static engine::Sprite* spriteShowingEither(const engine::Node* parent, const std::string& a,
                                               const std::string& b) {
        engine::Sprite* found = spriteShowing(parent, a);
        return found ? found : spriteShowing(parent, b);
    }
};
