/*
 * Checks how level scenes are put together, before any play. One parameterised test walks the
 * children of each of the thirty levels in drawing order and compares them with the level's
 * record, which supplies the expected pictures, positions and icon scales. Other tests cover the
 * buttons and labels, what set-up does outside the scene, and which numbers sceneForLevel accepts.
 * Two small layer classes take the place of a regular level: one whose record has no upper
 * picture, and one whose init fails, which must yield no scene and leave the running one in place.
 */
#include "engine/scene/Create.h"
#include "engine/scene/MenuItemImage.h"
#include "levels/HiddenLevels.h"
#include "shell/SceneFactory.h"
#include "tests/levels/LevelFixture.h"

#include <string>
#include <vector>

namespace {

// Null and the type are asserted first, because the calls on the node and the cast to Sprite
// depend on them. A failed assertion leaves only this helper, so the caller goes on to the next
// child.
void expectSprite(engine::Node* node, const std::string& picture, int z, engine::Vec2 at, float sx, float sy,
                  std::uint8_t opacity, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_NE(node, nullptr);
    ASSERT_STREQ(node->typeName(), "Sprite");
    EXPECT_EQ(static_cast<engine::Sprite*>(node)->getPictureName(), picture);
    EXPECT_EQ(node->getZOrder(), z);
    EXPECT_EQ(node->getPosition(), at);
    EXPECT_FLOAT_EQ(node->getScaleX(), sx);
    EXPECT_FLOAT_EQ(node->getScaleY(), sy);
    EXPECT_EQ(node->getOpacity(), opacity);
}

} // namespace

class LevelRecordScene : public LevelFixture, public ::testing::WithParamInterface<int> {};

// Every record drives its scene: pictures, placements, list slots and icon scales, in drawing order.
TEST_P(LevelRecordScene, SceneIsBuiltFromTheRecord) {
    const int n = GetParam();
    const LevelData& data = *levelDataFor(n);
    LevelLayer* layer = start(n);
    ASSERT_NE(layer, nullptr);
    const std::string className = "Hidden_level" + std::to_string(n);
    EXPECT_EQ(layer->className(), className);
    EXPECT_EQ(engine::Director::instance().getRunningScene()->className(), className);
    EXPECT_EQ(layer->levelNumber(), n);

    const std::vector<engine::Node*> children = layer->getChildren();
    std::size_t next = 0;
    // Hands out the children one after the other and null once they run out, so a missing child
    // shows up as a failed check instead of a read past the end. One extra or missing child shifts
    // the comparisons after it.
    auto take = [&]() { return next < children.size() ? children[next++] : nullptr; };

    expectSprite(take(), data.background, 0, {512, 384}, 1, 1, 255, "background");
    expectSprite(take(), "Frame.png", 1, {512, 384}, 1, 1, 255, "frame");
    // An Absent upper picture takes no child at all, so the next one is already the first icon.
    if (data.upperPlacement == UpperPlacement::Centred) {
        expectSprite(take(), data.upperPicture, 2, {512, 384}, 1, 1, 255, "upper picture");
    } else if (data.upperPlacement == UpperPlacement::Parked) {
        engine::Node* upper = take();
        expectSprite(upper, data.upperPicture, 2, {data.upperParkedX, data.upperParkedY}, 1, 1, 255,
                     "parked upper picture");
        // Built but out of sight: no part of it lies in the window.
        const engine::Rect box = upper->boundingBox();
        // One axis is enough: a box that starts right of 1024 or above 768 cannot overlap the
        // window.
        EXPECT_TRUE(box.minX() > 1024 || box.minY() > 768) << box.minX() << ", " << box.minY();
    }
    for (int k = 1; k <= 20; ++k) {
        const LevelObject& object = data.objects[k - 1];
        // The factor scales the list icon only; the object in the scene is checked at scale 1
        // below.
        const float scale = object.iconFactor ? *object.iconFactor : 1.0f;
        engine::Node* icon = take();
        // Icons 11 to 20 exist from the start at opacity 0, on the same strip as the first ten,
        // until a refill shows them.
        expectSprite(icon, object.picture, 2, {object.listX, 60}, scale, scale, k <= 10 ? 255 : 0,
                     "icon " + std::to_string(k));
        EXPECT_EQ(icon, layer->listIcon(k));
    }
    for (int k = 1; k <= 20; ++k) {
        const LevelObject& object = data.objects[k - 1];
        engine::Node* sprite = take();
        expectSprite(sprite, object.picture, 2, {object.sceneX, object.sceneY}, 1, 1, 255,
                     "object " + std::to_string(k));
        EXPECT_EQ(sprite, layer->sceneObject(k));
    }
    // Then the buttons and labels at z-order 5, and nothing else.
    const char* rest[] = {"Menu", "Menu", "Label", "Label", "Label"};
    for (const char* type : rest) {
        engine::Node* node = take();
        ASSERT_NE(node, nullptr);
        EXPECT_STREQ(node->typeName(), type);
        EXPECT_EQ(node->getZOrder(), 5);
    }
    EXPECT_EQ(next, children.size());
}

// Range leaves out its upper end, so this gives levels 1 to 30.
INSTANTIATE_TEST_SUITE_P(Levels1To30, LevelRecordScene, ::testing::Range(1, 31),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

class LevelSetUp : public LevelFixture {};

TEST_F(LevelSetUp, ButtonsAndLabels) {
    // Set before the level starts, so that the carried-over 40 must reach both score and the score
    // label.
    score_temp = 40;
    LevelLayer* layer = start(7);
    EXPECT_EQ(score, 40);

    std::vector<engine::Node*> menus = childrenOf("Menu");
    ASSERT_EQ(menus.size(), 2u);
    struct ButtonCase {
        engine::Vec2 at;
        const char* picture;
    } buttons[] = {{{230, 90}, "pause.png"}, {{180, 30}, "hint.png"}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(buttons[i].picture);
        EXPECT_EQ(menus[i]->getPosition(), buttons[i].at);
        ASSERT_EQ(menus[i]->getChildrenCount(), 1u);
        auto* item = dynamic_cast<engine::MenuItemImage*>(menus[i]->getChildren().front());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getNormalImage()->getPictureName(), buttons[i].picture);
        EXPECT_EQ(item->getSelectedImage()->getPictureName(), buttons[i].picture);
        // The item sits at its menu's origin, so the menu's position alone places the button.
        EXPECT_EQ(item->getPosition(), (engine::Vec2{0, 0}));
        EXPECT_FLOAT_EQ(item->getScaleX(), 1);
        EXPECT_FLOAT_EQ(item->getScaleY(), 1);
    }

    struct LabelCase {
        const char* text;
        float size;
        engine::Vec2 at;
        float scale;
        // Of the three labels only the clock has tag 0, by which it can be looked up among the
        // children.
        int tag;
    } labels[] = {
        {"1000", 40, {250, 30}, 1, -1},
        {"40", 40, {86, 30}, 1, -1},
        {"03 : 00", 50, {86, 90}, 0.7f, 0},
    };
    std::vector<engine::Node*> found = childrenOf("Label");
    ASSERT_EQ(found.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(labels[i].text);
        auto* label = static_cast<engine::Label*>(found[i]);
        EXPECT_EQ(label->getString(), labels[i].text);
        EXPECT_EQ(label->getFontName(), "Static Bold.ttf");
        EXPECT_EQ(label->getFontSize(), labels[i].size);
        EXPECT_EQ(label->getPosition(), labels[i].at);
        EXPECT_EQ(label->getColor(), (engine::Color3{255, 255, 0}));
        EXPECT_FLOAT_EQ(label->getScaleX(), labels[i].scale);
        EXPECT_FLOAT_EQ(label->getScaleY(), labels[i].scale);
        EXPECT_EQ(label->getTag(), labels[i].tag);
    }
    // The labels come in the order hint, score, clock, and the two accessors must point at the
    // first two.
    EXPECT_EQ(layer->scoreLabel(), found[1]);
    EXPECT_EQ(layer->hintLabel(), found[0]);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(layer->isKeypadEnabled());
}

TEST_F(LevelSetUp, OutsideEffectsAreTheScreenViewAndTheWindowSize) {
    start(7);
    EXPECT_EQ(countLines(screenViewLine("Mirevale_Hidden_level7")), 1);
    EXPECT_TRUE(hasLine("plog debug GoogleAnalyticsJni called"));
    EXPECT_EQ(countLines("log width : 1024.000000"), 1);
    EXPECT_EQ(countLines("log height : 768.000000"), 1);
    // Starting a level should play no sound and write nothing to the store. The call to front() is
    // evaluated only when the check fails, and then the list has a line.
    for (engine::EffectKind kind : {engine::EffectKind::Music, engine::EffectKind::Effect,
                                    engine::EffectKind::StoreSet, engine::EffectKind::StoreFlush}) {
        EXPECT_TRUE(lines(kind).empty()) << lines(kind).front();
    }
}

class SceneForLevelTest : public GameFixture {};

TEST_F(SceneForLevelTest, BuildsLevelsOneToThirtyAndNothingElse) {
    for (int n = 1; n <= 30; ++n) {
        std::unique_ptr<engine::Scene> scene = sceneForLevel(n);
        ASSERT_NE(scene, nullptr) << "level " << n;
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        EXPECT_EQ(scene->getChildren().front()->className(), "Hidden_level" + std::to_string(n));
    }
    // Forgets what building the thirty scenes logged, so the Host check below covers only the four
    // rejected numbers.
    clearEffects();
    for (int n : {-1, 0, 31, 100}) {
        EXPECT_EQ(sceneForLevel(n), nullptr) << "level " << n;
    }
    EXPECT_TRUE(lines(engine::EffectKind::Host).empty()) << "no level was set up";
}

namespace {

// Level 1's record without an upper picture.
class NoUpperLevel : public LevelLayer {
public:
    NoUpperLevel() : LevelLayer(record()) {}
    const char* className() const override { return "Hidden_level1"; }

private:
    static const LevelData& record() {
        // Built once, on first use, and kept until the program ends, so a reference to it stays
        // valid after the constructor returns.
        static const LevelData data = [] {
            LevelData copy = *levelDataFor(1);
            // Name and placement change together, to keep the rule that an Absent placement goes
            // with an empty name.
            copy.upperPicture = "";
            copy.upperPlacement = UpperPlacement::Absent;
            return copy;
        }();
        return data;
    }
};

class LevelWithoutUpper : public GameFixture {};

} // namespace

// Nothing stands between the frame and the list icons; the rest is built as for any level.
TEST_F(LevelWithoutUpper, BuildsNoUpperPicture) {
    std::unique_ptr<engine::Scene> scene = makeAnchoredScene();
    scene->addChild(engine::create<NoUpperLevel>());
    runScene(std::move(scene));
    auto* layer = dynamic_cast<LevelLayer*>(running()->getChildren().front());
    ASSERT_NE(layer, nullptr);
    const std::vector<engine::Node*> children = layer->getChildren();
    // Two pictures, twenty icons, twenty objects, two menus and three labels make 47. Without the
    // upper picture the icons start at index 2 and the objects at 22.
    ASSERT_EQ(children.size(), 2u + 20u + 20u + 5u);
    EXPECT_EQ(static_cast<engine::Sprite*>(children[0])->getPictureName(), "level_bg1.jpg");
    EXPECT_EQ(static_cast<engine::Sprite*>(children[1])->getPictureName(), "Frame.png");
    EXPECT_EQ(children[2], layer->listIcon(1));
    EXPECT_EQ(children[22], layer->sceneObject(1));
    EXPECT_EQ(static_cast<engine::Label*>(layer->getChildByTag(0))->getString(), "03 : 00");
    EXPECT_FALSE(hasLine("log cannot load picture "));
}

namespace {

// Level 1's class recipe on a layer whose engine set-up fails.
class FailingLevel final : public LevelClass<FailingLevel, kLevel1> {
public:
    const char* className() const override { return "Hidden_level1"; }
    bool init() override { return false; }
};

class LevelThatCannotBeSetUp : public GameFixture {};

} // namespace

// No scene at all rather than an empty one without a way out: whoever asked stays where it was.
TEST_F(LevelThatCannotBeSetUp, GivesNoSceneAndTheCallerStays) {
    EXPECT_EQ(FailingLevel::create(), nullptr);
    runScene(sceneForLevel(2));
    engine::Scene* before = running();
    // Level 2's own start-up lines would otherwise count in the empty checks below.
    clearEffects();

    engine::Director::instance().replaceScene(FailingLevel::scene());
    // Gives a replacement the frame it would need to take effect, so an unchanged scene means the
    // request was dropped.
    frames(1);
    EXPECT_EQ(running(), before);
    EXPECT_TRUE(lines(engine::EffectKind::Scene).empty());
    EXPECT_TRUE(lines(engine::EffectKind::Host).empty()) << "no screen view for a level never set up";
}
