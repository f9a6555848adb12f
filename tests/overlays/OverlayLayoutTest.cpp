/*
 * Opens overlays over a running level and compares what they hold with tables of pictures and
 * positions. The parameterised test plays level 1 into the overlay a case names, gathers the
 * overlay's menus in child order and matches them by index with the case's buttons, so both order
 * and count matter. The second test looks past the buttons of the level-complete overlay, at the
 * stars and texts that follow them in the same child list.
 */
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "tests/menus/ScreenFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using Overlay = ScreenFixture::Overlay;

// The place is that of the menu, not of the image item inside it.
struct Button {
    const char* picture;
    engine::Vec2 at;
};

struct LayoutCase {
    const char* name;
    Overlay overlay;
    std::vector<Button> buttons; // in the order they are added, background first
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class OverlayLayoutTest : public ScreenFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Each button is one image item, the same picture in both states, alone in a menu at its place.
TEST_P(OverlayLayoutTest, ButtonsArePicturesAloneInTheirMenusInTheirOrder) {
    const LayoutCase& c = GetParam();
    startLevel(1);
    playInto(c.overlay);
    engine::Node* shown = overlay(overlayClass(c.overlay));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(static_cast<engine::Layer*>(shown)->isKeypadEnabled());
    EXPECT_TRUE(static_cast<engine::Layer*>(shown)->isTouchEnabled());

    // Stars and texts are children too, so the menus are picked out by type name. They keep the
    // order of the child list, which the index below relies on.
    std::vector<engine::Node*> menus;
    for (engine::Node* child : shown->getChildren())
        if (std::string(child->typeName()) == "Menu")
            menus.push_back(child);
    // Ends the test on a different count, since the loop indexes c.buttons by menu. The background
    // counts as one, so the pause overlay has 4.
    ASSERT_EQ(menus.size(), c.buttons.size());
    for (std::size_t i = 0; i < menus.size(); ++i) {
        SCOPED_TRACE(c.buttons[i].picture);
        EXPECT_EQ(menus[i]->getPosition(), c.buttons[i].at);
        EXPECT_EQ(menus[i]->getZOrder(), 0);
        // front() needs a child, so an empty menu has to end the test here.
        ASSERT_EQ(menus[i]->getChildrenCount(), 1u);
        auto* item = dynamic_cast<engine::MenuItemImage*>(menus[i]->getChildren().front());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getNormalImage()->getPictureName(), c.buttons[i].picture);
        EXPECT_EQ(item->getSelectedImage()->getPictureName(), c.buttons[i].picture);
        EXPECT_FLOAT_EQ(item->getScaleX(), 1);
        EXPECT_FLOAT_EQ(item->getScaleY(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Overlays, OverlayLayoutTest,
                         ::testing::Values(LayoutCase{"Pause",
                                                      Overlay::Pause,
                                                      {{"pausedbg.jpg", {512, 384}},
                                                       {"chooselevel.png", {510, 157}},
                                                       {"pauseplaygain.png", {300, 157}},
                                                       {"pauseresume.png", {120, 157}}}},
                                           LayoutCase{"LevelComplete",
                                                      Overlay::Complete,
                                                      {{"levelcomplete_Bg.jpg", {512, 384}},
                                                       {"chooselevel.png", {200, 157}},
                                                       {"levelcomphome.png", {410, 157}},
                                                       {"levelcompreplay.png", {635, 157}},
                                                       {"levelcompnext.png", {850, 157}}}},
                                           LayoutCase{"GameOver",
                                                      Overlay::TimeOut,
                                                      {{"levelfailedbg.jpg", {512, 384}},
                                                       {"levelcomphome.png", {340, 300}},
                                                       {"levelcompreplay.png", {670, 300}}}}),
                         [](const auto& info) { return std::string(info.param.name); });

class LevelcompleteLayoutTest : public ScreenFixture {};

// After the buttons: three hidden stars at the default z-order, then four yellow texts at z-order 5.
TEST_F(LevelcompleteLayoutTest, StarsFollowTheButtonsAndTheTextsComeLast) {
    time_check = 5; // kept by a completion with exactly one second left: no rating, the stars stay hidden
    // All twenty finds at 10 points add 200, so the score text below reads -30 + 200 = 170.
    score_temp = -30;
    startLevel(1);
    completeLevel(10620);
    engine::Node* shown = overlay("Levelcomplete");
    ASSERT_NE(shown, nullptr);
    const std::vector<engine::Node*> children = shown->getChildren();
    // 5 menus, 3 stars and 4 texts make 12; a missing child would shift the fixed offsets used
    // below or let them run past the end.
    ASSERT_EQ(children.size(), 5u + 3u + 4u);

    const float starX[] = {320, 510, 700};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("star " + std::to_string(i + 1));
        // Indices 5 to 7, as the five menus take 0 to 4.
        auto* star = dynamic_cast<engine::Sprite*>(children[5 + i]);
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->getPictureName(), "levelcompstar.png");
        EXPECT_EQ(star->getPosition(), (engine::Vec2{starX[i], 480}));
        EXPECT_EQ(star->getZOrder(), 0);
        EXPECT_FALSE(star->isVisible());
    }

    struct Text {
        const char* text;
        engine::Vec2 at;
    } texts[] = {{"SCORE :", {200, 340}}, {"170", {300, 340}}, {"HINTS :", {600, 340}}, {"1002", {700, 340}}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(texts[i].text);
        // Indices 8 to 11, after the menus and stars. The cast gives null if one of those stands
        // here, which ends the test before the label is read.
        auto* label = dynamic_cast<engine::Label*>(children[8 + i]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), texts[i].text);
        EXPECT_EQ(label->getPosition(), texts[i].at);
        EXPECT_EQ(label->getFontName(), "Static Bold.ttf");
        EXPECT_EQ(label->getFontSize(), 40);
        EXPECT_EQ(label->getColor(), (engine::Color3{255, 255, 0}));
        EXPECT_EQ(label->getZOrder(), 5);
    }
}

} // namespace
