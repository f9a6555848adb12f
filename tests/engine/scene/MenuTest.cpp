/*
 * Drives image menu items through simulated touches and checks which item reacts, which picture it
 * shows and when its handler runs. The fixture writes small picture files, starts a scene and adds
 * a menu whose handler notes the tag of the pressed item, so a test reads the order and number of
 * presses from one list. A press only selects; the handler runs on release, and only if that
 * release is still on the item.
 */
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/engine/PictureFiles.h"

#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

bool isChildOf(const Node* parent, const Node* child) {
    // Compares addresses and never reads through child, so it can be asked about a picture that
    // its parent has already let go of.
    const auto children = parent->getChildren();
    return std::find(children.begin(), children.end(), child) != children.end();
}

class MenuTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::instance().addSearchPath(writableDir());
        ASSERT_TRUE(enginetest::writePicture(writableDir() + "menu off.png", 40, 20, {200, 0, 0, 255}));
        ASSERT_TRUE(enginetest::writePicture(writableDir() + "menu on.png", 40, 20, {0, 200, 0, 255}));
        ASSERT_TRUE(
            enginetest::writePicture(writableDir() + "menu big (2).jpg", 60, 30, {0, 0, 200, 255}, true));
        auto scene = Scene::create();
        // The raw pointer is taken before ownership moves to the director, because the local
        // pointer is empty afterwards.
        m_scene = scene.get();
        Director::instance().runWithScene(std::move(scene));
    }

    // An item of the two pictures, scaled 2, in a menu at (600, 400): its box spans (560, 380)-(640, 420).
    MenuItemImage* addItem(int tag = 7) {
        auto item = MenuItemImage::create("menu off.png", "menu on.png", [this](MenuItem* pressed) {
            activations.push_back(pressed->getTag());
        });
        item->setTag(tag);
        item->setScale(2);
        auto menu = Menu::createWithItem(std::move(item));
        menu->setPosition(600, 400);
        m_menu = m_scene->addChild(std::move(menu));
        // The menu has just this one item, so its last child is the item and the cast holds.
        return static_cast<MenuItemImage*>(m_menu->getChildren().back());
    }

    Scene* m_scene = nullptr;
    Menu* m_menu = nullptr;
    std::vector<int> activations;
};

TEST_F(MenuTest, ItemShowsItsNormalPictureAtItsOriginAndTakesItsSize) {
    MenuItemImage* item = addItem();
    EXPECT_EQ(item->getContentSize(), (Size{40, 20}));
    EXPECT_EQ(item->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    // The item sits at the menu's origin with a centred anchor: 40 x 20 scaled by 2 is 80 x 40,
    // reaching 40 and 20 units to either side. The content size above stays unscaled.
    EXPECT_EQ(item->boundingBox(), (Rect{{-40, -20}, {80, 40}})) << "in the menu's space";
    for (Sprite* picture : {item->getNormalImage(), item->getSelectedImage()}) {
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(isChildOf(item, picture));
        EXPECT_EQ(picture->getPosition(), (Vec2{0, 0}));
        // With position and anchor both zero, a picture starts at the item's lower left corner and
        // fills its content box.
        EXPECT_EQ(picture->getAnchorPoint(), (Vec2{0, 0}));
    }
    EXPECT_EQ(item->getShownImage(), item->getNormalImage());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    EXPECT_EQ(item->getSelectedImage()->getPictureName(), "menu on.png");
}

TEST_F(MenuTest, PressShowsTheSelectedPictureAndReleaseCallsTheHandlerWithTheItem) {
    MenuItemImage* item = addItem(1002);
    touchDown(600, 400);
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->getShownImage(), item->getSelectedImage());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_TRUE(activations.empty()) << "nothing happens before the release";

    touchUp(600, 400);
    EXPECT_EQ(activations, std::vector<int>{1002});
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(item->getShownImage(), item->getNormalImage());
}

TEST_F(MenuTest, ActivatesOnlyWhenTheTouchEndsOnTheItemItBeganOn) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;
        Vec2 end;
        bool activates;
    };
    const Case cases[] = {
        {"move off and release", {{700, 400}}, {700, 400}, false},
        {"move off, back and release", {{700, 400}, {610, 410}}, {610, 410}, true},
        {"release off after moving inside", {{590, 390}}, {100, 100}, false},
    };
    MenuItemImage* item = addItem();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activations.clear();
        touchDown(600, 400);
        for (Vec2 move : c.moves) {
            touchMove(move.x, move.y);
            // Selection follows the finger during the touch, so leaving the box deselects the item
            // and coming back selects it again.
            EXPECT_EQ(item->isSelected(), Rect({560, 380}, {80, 40}).containsPoint(move));
        }
        // In the last case the item is still selected after the final move, so the position of the
        // release itself has to decide.
        touchUp(c.end.x, c.end.y);
        EXPECT_EQ(activations.size(), c.activates ? 1u : 0u);
        EXPECT_FALSE(item->isSelected());
    }
}

TEST_F(MenuTest, HitTestUsesTheBoundingBoxInMenuSpaceEdgesIncluded) {
    struct Case {
        Vec2 point;
        bool hit;
    };
    // The hits include three corners of the box. Each miss lies half a unit beyond one of the four
    // sides.
    const Case cases[] = {
        {{560, 380}, true},     {{640, 420}, true},     {{560, 420}, true},     {{600, 400}, true},
        {{559.5f, 400}, false}, {{600, 420.5f}, false}, {{640.5f, 380}, false}, {{600, 379.5f}, false},
    };
    addItem();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        activations.clear();
        tap(c.point.x, c.point.y);
        EXPECT_EQ(activations.size(), c.hit ? 1u : 0u);
    }
}

TEST_F(MenuTest, TopmostTakingItemWinsWhereItemsOverlap) {
    MenuItemImage* below = addItem(1);
    auto above = MenuItemImage::create("menu off.png", "menu on.png", [this](MenuItem* pressed) {
        activations.push_back(pressed->getTag());
    });
    above->setTag(2);
    // Unscaled and 10 to the right, this item covers x 590..630 and y 390..410, which lies inside
    // the first item's box and contains the tapped point.
    above->setPosition(10, 0);
    MenuItemImage* top = m_menu->addItem(std::move(above));
    ASSERT_NE(below, top);

    tap(600, 400);
    top->setEnabled(false);
    tap(600, 400);
    // Enabled again before it is hidden, so the third tap tests visibility alone.
    top->setEnabled(true);
    top->setVisible(false);
    tap(600, 400);
    // The upper item takes the first tap. Disabled or hidden, it lets the tap through to the one
    // below.
    EXPECT_EQ(activations, (std::vector<int>{2, 1, 1}));
}

TEST_F(MenuTest, PicturesCanBeReplacedLater) {
    MenuItemImage* item = addItem();
    Sprite* oldNormal = item->getNormalImage();
    item->setNormalImage(Sprite::create("menu big (2).jpg"));
    item->setSelectedImage(Sprite::create("menu off.png"));
    EXPECT_FALSE(isChildOf(item, oldNormal));
    // The item takes its size from the new normal picture, not from the 40 x 20 selected one.
    EXPECT_EQ(item->getContentSize(), (Size{60, 30}));
    EXPECT_EQ(item->getNormalImage()->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_EQ(item->getShownImage()->getPictureName(), "menu big (2).jpg");
    frames(1);

    touchDown(600, 400);
    EXPECT_EQ(item->getShownImage()->getPictureName(), "menu off.png");
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    touchUp(600, 400);
    EXPECT_EQ(activations.size(), 1u);
}

TEST_F(MenuTest, HandlerMayRemoveItsMenuAndReplaceTheScene) {
    MenuItemImage* item = addItem();
    Scene* next = nullptr;
    // The handler captures locals by reference, which works because both taps happen before this
    // test returns.
    item->setCallback([&](MenuItem* pressed) {
        pressed->getParent()->removeFromParent();
        auto scene = Scene::create();
        next = scene.get();
        Director::instance().replaceScene(std::move(scene));
        // Reads the item after its menu was removed and the scene replaced, so the item must stay
        // alive until its handler has returned.
        activations.push_back(pressed->getTag());
    });
    tap(600, 400);
    // The menu has left the tree by now, so a second tap at the same place must not add an
    // activation.
    tap(600, 400);
    EXPECT_EQ(activations, std::vector<int>{7});
    // The new scene is checked after a frame has run, not straight after the replace call.
    frames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), next);
}

TEST_F(MenuTest, ItemWithMissingPicturesShowsPlaceholdersAndOpacityReachesItsPictures) {
    auto item = MenuItemImage::create("no such button.png", "no such button.png", nullptr);
    EXPECT_EQ(item->getContentSize(), (Size{64, 64}));
    // Both pictures ask for the same missing file, yet the failure is logged once.
    EXPECT_EQ(countLines("log cannot load picture no such button.png"), 1);
    item->setOpacity(90);
    // Opacity set on the item has to reach both pictures, including the hidden one, or a press
    // would show it at full strength.
    EXPECT_EQ(item->getNormalImage()->getOpacity(), 90);
    EXPECT_EQ(item->getSelectedImage()->getOpacity(), 90);
    item->activate(); // no handler: nothing happens
}

} // namespace
