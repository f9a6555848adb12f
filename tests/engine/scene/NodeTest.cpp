/*
 * Exercises the scene-graph node: child order and lookup, bounding boxes, coordinate conversion,
 * visibility, and what entering, leaving and destroying a subtree does to callbacks, timers and
 * actions. Tests of plain state build a Node on the stack, which is not in the running tree; tests
 * of running state mostly start an empty scene and attach nodes to it. Lifecycle tests share a
 * Life record with a probe node, and since the record is held by shared_ptr it can still be read
 * after the node has gone. Removal is checked in two stages: the exit at once, the freeing after
 * frames(1).
 */
#include "tests/support/engine/CoreTestNodes.h"
#include "tests/support/engine/EngineFixture.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveTo.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using coretest::Life;
using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

class NodeTest : public enginetest::EngineFixture {};

TEST_F(NodeTest, ChildrenAreOrderedByZThenByOrderOfAdding) {
    Node parent;
    struct Add {
        int z;
        int tag;
    };
    // Sorted by z and, within one z, by place in this list: z -1 gives tags 3 and 7, z 0 gives 1
    // and 4, z 1 gives 6, z 2 gives 2 and 5. The repeated z values are there to expose an
    // insertion or sort that is not stable.
    const Add adds[] = {{0, 1}, {2, 2}, {-1, 3}, {0, 4}, {2, 5}, {1, 6}, {-1, 7}};
    for (const Add& add : adds)
        parent.addChild(std::make_unique<Node>(), add.z, add.tag);

    std::vector<int> order;
    for (Node* child : parent.getChildren())
        order.push_back(child->getTag());
    EXPECT_EQ(order, (std::vector<int>{3, 7, 1, 4, 6, 2, 5}));
    EXPECT_EQ(parent.getChildByTag(6)->getZOrder(), 1);
    EXPECT_EQ(parent.getChildByTag(6)->getParent(), &parent);
}

TEST_F(NodeTest, TagIsMinusOneUntilSetAndFindsTheFirstChildWithIt) {
    Node parent;
    Node* plain = parent.addChild(std::make_unique<Node>());
    EXPECT_EQ(plain->getTag(), -1);

    auto tagged = std::make_unique<Node>();
    tagged->setTag(7);
    Node* keeps = parent.addChild(std::move(tagged)); // -1 at addChild keeps the node's own tag
    Node* first = parent.addChild(std::make_unique<Node>(), 0, 9);
    parent.addChild(std::make_unique<Node>(), 0, 9);
    // Added last but with z -5, so it stands before the two earlier children tagged 9. Duplicate
    // tags are allowed, and the lookup follows the sorted child order rather than the order of
    // adding.
    Node* lower = parent.addChild(std::make_unique<Node>(), -5, 9);

    EXPECT_EQ(keeps->getTag(), 7);
    EXPECT_EQ(parent.getChildByTag(7), keeps);
    EXPECT_EQ(parent.getChildByTag(9), lower) << "first in drawing order";
    EXPECT_NE(parent.getChildByTag(9), first);
    EXPECT_EQ(parent.getChildByTag(42), nullptr);
}

// One row of the bounding box table: the state given to a node and the box it must then report in
// its parent's space.
struct BoxCase {
    // Becomes the suffix of the generated test name, so it has to be unique and, as GoogleTest
    // demands, free of blanks and punctuation.
    const char* name;
    Vec2 position;
    Vec2 anchor;
    engine::Size size;
    float scaleX;
    float scaleY;
    // When false, the position is where the anchor point lands. When true, the position is where
    // the unscaled lower-left corner lands, and the anchor serves just as the pivot for scaling.
    bool ignoreAnchor;
    Rect box;
};

class NodeBoxTest : public NodeTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(NodeBoxTest, BoundingBoxInParentSpace) {
    const BoxCase& c = GetParam();
    Node node;
    node.setPosition(c.position);
    node.setAnchorPoint(c.anchor);
    node.setContentSize(c.size);
    node.setScale(c.scaleX, c.scaleY);
    node.setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    // With the anchor honoured, the origin is position - anchor * size * scale: PerAxisScale gives
    // 200 - 0.5 * 100 * 0.5 = 175 and 100 - 0.5 * 50 * 3 = 25. With it ignored, the origin is
    // position + anchor * size * (1 - scale): IgnoredAnchorCentrePivot gives 0.5 * 1024 * 0.5 =
    // 256 and 0.5 * 768 * 0.5 = 192.
    const Rect box = node.boundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, c.box.origin.x);
    EXPECT_FLOAT_EQ(box.origin.y, c.box.origin.y);
    EXPECT_FLOAT_EQ(box.size.width, c.box.size.width);
    EXPECT_FLOAT_EQ(box.size.height, c.box.size.height);
}

// Two rows cover scales that a naive size * scale gets wrong or loses. A scale of -1 spans x from
// -100 to 0, which must come out as origin -100 with a positive width of 100. A scale of 0 shrinks
// the box to a point at the position.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeBoxTest,
    ::testing::Values(
        BoxCase{"AnchorZero", {10, 20}, {0, 0}, {100, 50}, 1, 1, false, {{10, 20}, {100, 50}}},
        BoxCase{"CentredSprite", {200, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, false, {{150, 75}, {100, 50}}},
        BoxCase{"CentredScaled", {200, 100}, {0.5f, 0.5f}, {100, 50}, 2, 2, false, {{100, 50}, {200, 100}}},
        BoxCase{"PerAxisScale", {200, 100}, {0.5f, 0.5f}, {100, 50}, 0.5f, 3, false, {{175, 25}, {50, 150}}},
        BoxCase{"NegativeScaleFlips", {0, 0}, {0, 0}, {100, 50}, -1, 1, false, {{-100, 0}, {100, 50}}},
        BoxCase{"ZeroScale", {30, 40}, {0.5f, 0.5f}, {100, 50}, 0, 0, false, {{30, 40}, {0, 0}}},
        BoxCase{
            "IgnoredAnchorKeepsOrigin", {5, 6}, {0.5f, 0.5f}, {1024, 768}, 1, 1, true, {{5, 6}, {1024, 768}}},
        BoxCase{"IgnoredAnchorBottomPivot",
                {0, 0},
                {0.5f, 0},
                {1024, 768},
                1,
                0.91f,
                true,
                {{0, 0}, {1024, 768 * 0.91f}}},
        BoxCase{
            "IgnoredAnchorTopPivot", {0, 0}, {0.5f, 1}, {1024, 768}, 1, 0.5f, true, {{0, 384}, {1024, 384}}},
        BoxCase{"IgnoredAnchorCentrePivot",
                {0, 0},
                {0.5f, 0.5f},
                {1024, 768},
                0.5f,
                0.5f,
                true,
                {{256, 192}, {512, 384}}}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(NodeTest, BoundingBoxEdgesCountAsInside) {
    Node node;
    node.setAnchorPoint({0.5f, 0.5f});
    node.setContentSize({40, 20});
    node.setPosition(100, 100);
    // The centred anchor puts the 40 by 20 box at 80..120 horizontally and 90..110 vertically. The
    // points below lie on its corners, on an edge and in the middle, then just beyond the left and
    // top edges and one unit past the right.
    const Rect box = node.boundingBox();
    for (Vec2 p : {Vec2{80, 90}, Vec2{120, 110}, Vec2{80, 110}, Vec2{100, 90}, Vec2{100, 100}})
        EXPECT_TRUE(box.containsPoint(p)) << p.x << "," << p.y;
    for (Vec2 p : {Vec2{79.99f, 100}, Vec2{100, 110.01f}, Vec2{121, 100}})
        EXPECT_FALSE(box.containsPoint(p)) << p.x << "," << p.y;
}

TEST_F(NodeTest, WorldTransformComposesAncestorsAndInvertsBack) {
    Node root;
    root.setPosition(100, 50);
    root.setScale(2);
    Node* middle = root.addChild(std::make_unique<Node>());
    middle->setPosition(10, 10);
    middle->setScale(1, 3);
    Node* leaf = middle->addChild(std::make_unique<Node>());
    leaf->setContentSize({8, 4});
    leaf->setAnchorPoint({0.5f, 0.5f});
    // The anchor offset is half the content size, so the leaf's own origin lies at (5 - 4, 1 - 2)
    // = (1, -1) in middle. Middle scales y by 3, giving (10 + 1, 10 - 3), and root doubles that
    // before adding (100, 50). Middle and root have no content size set, so their anchors shift
    // nothing.
    leaf->setPosition(5, 1);

    // leaf (0,0) -> middle (1, -1) -> root (11, 7) -> world (122, 64)
    const Vec2 world = leaf->convertToWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(world.x, 122);
    EXPECT_FLOAT_EQ(world.y, 64);
    const Vec2 back = leaf->convertToNodeSpace({122, 64});
    // An absolute tolerance is used because EXPECT_FLOAT_EQ scales its tolerance with the value
    // and would allow almost no rounding error around an expected 0.
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    const Vec2 centre = leaf->convertToNodeSpace(leaf->convertToWorldSpace({4, 2}));
    EXPECT_NEAR(centre.x, 4, 1e-4);
    EXPECT_NEAR(centre.y, 2, 1e-4);
    // A node scaled to nothing cannot be inverted: the point comes back unchanged.
    root.setScale(0);
    // The zero scale sits on the root, two levels above the leaf: one such ancestor is enough to
    // make the composed transform impossible to invert.
    EXPECT_EQ(leaf->convertToNodeSpace({3, 4}), (Vec2{3, 4}));
}

TEST_F(NodeTest, SceneIsWindowSizedAndScalesAboutItsAnchor) {
    auto scene = engine::Scene::create();
    EXPECT_EQ(scene->getContentSize(), (engine::Size{1024, 768}));
    EXPECT_TRUE(scene->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(scene->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    // The pivot is now the middle of the top edge. Halving y about 768 maps y to 768 + 0.5 * (y -
    // 768), so 768 stays where it is and 0 moves up to 384, while x is not scaled.
    scene->setAnchorPoint({0.5f, 1});
    scene->setScale(1, 0.5f);
    Node* child = scene->addChild(std::make_unique<Node>());
    child->setPosition(512, 768);
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), (Vec2{512, 768})) << "top edge stays";
    EXPECT_EQ(scene->convertToWorldSpace({0, 0}), (Vec2{0, 384}));
}

TEST_F(NodeTest, SceneClassNameIsTheFirstNamedChild) {
    auto scene = engine::Scene::create();
    // An empty scene gives an empty string and not a null pointer, which EXPECT_STREQ would tell
    // apart.
    EXPECT_STREQ(scene->className(), "");
    // The plain node comes first but is passed over; of the two named children the earlier one
    // wins.
    scene->addChild(std::make_unique<Node>());
    scene->addChild(std::make_unique<coretest::NamedNode>("HelloWorld"));
    scene->addChild(std::make_unique<coretest::NamedNode>("Pausescreen"));
    EXPECT_STREQ(scene->className(), "HelloWorld");
}

TEST_F(NodeTest, VisibleInTreeNeedsEveryAncestorVisible) {
    Node root;
    Node* middle = root.addChild(std::make_unique<Node>());
    Node* leaf = middle->addChild(std::make_unique<Node>());
    EXPECT_TRUE(leaf->isVisibleInTree());
    // Hiding a node leaves the flags of its descendants alone: the leaf still calls itself
    // visible, and the tree query has to walk up through middle to find the hidden one.
    middle->setVisible(false);
    EXPECT_TRUE(leaf->isVisible());
    EXPECT_FALSE(leaf->isVisibleInTree());
    // Defaults of an untouched node: fully opaque and white.
    EXPECT_EQ(leaf->getOpacity(), 255);
    EXPECT_EQ(leaf->getColor(), (engine::Color3{255, 255, 255}));
}

TEST_F(NodeTest, AddingToARunningParentEntersTheWholeSubtree) {
    engine::Scene* scene = coretest::runEmptyScene();
    auto life = std::make_shared<Life>();
    auto branch = std::make_unique<Node>();
    // The leaf is attached while its branch is still outside the scene, so this addChild must not
    // enter it. Adding the branch later has to reach the grandchild, and exactly once.
    Node* leaf = branch->addChild(coretest::probe(life));
    EXPECT_FALSE(leaf->isRunning());

    Node* added = scene->addChild(std::move(branch));
    EXPECT_TRUE(added->isRunning());
    EXPECT_TRUE(leaf->isRunning());
    EXPECT_EQ(life->enters, 1);

    Node loose; // not in the running tree
    Node* looseChild = loose.addChild(std::make_unique<Node>());
    EXPECT_FALSE(looseChild->isRunning());
}

TEST_F(NodeTest, RemovedChildExitsAtOnceAndIsFreedAtTheEndOfTheFrame) {
    engine::Scene* scene = coretest::runEmptyScene();
    auto life = std::make_shared<Life>();
    Node* child = scene->addChild(coretest::probe(life));
    // A timer and an action are both started, so that the exit can be seen to drop each kind.
    child->schedule(
        "tick", [](float) {}, 0);
    child->runAction(engine::MoveTo::create(1, {10, 10}));

    // The scene gives up the child here but the object lives on until the frame ends, which is why
    // child may still be queried below.
    scene->removeChild(child);
    EXPECT_EQ(life->exits, 1);
    EXPECT_FALSE(life->destroyed);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_FALSE(child->isScheduled("tick")) << "exit stops the schedules";
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u) << "and the actions";

    frames(1);
    EXPECT_TRUE(life->destroyed);
    // The node has been freed by now, so the argument is a stale pointer: removeChild may compare
    // its address with the current children but must not read through it.
    scene->removeChild(child); // no longer a child: ignored
}

TEST_F(NodeTest, DetachedChildComesBackOwnedAndCanBeAddedAgain) {
    engine::Scene* scene = coretest::runEmptyScene();
    auto life = std::make_shared<Life>();
    Node* child = scene->addChild(coretest::probe(life));
    child->schedule(
        "tick", [](float) {}, 0);

    // Ownership passes to the caller, so unlike removeChild no end of frame destroys the node. The
    // exit still happens and still drops the schedules.
    std::unique_ptr<Node> owned = scene->detachChild(child);
    ASSERT_EQ(owned.get(), child);
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(child->isScheduled("tick"));
    scene->addChild(std::move(owned), 3);
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->getZOrder(), 3);
    // One enter for the first adding and one for the second.
    EXPECT_EQ(life->enters, 2);
    EXPECT_EQ(scene->detachChild(nullptr), nullptr);
}

TEST_F(NodeTest, RemoveAllChildrenAndRemoveFromParentExitEveryone) {
    engine::Scene* scene = coretest::runEmptyScene();
    auto a = std::make_shared<Life>(), b = std::make_shared<Life>(), c = std::make_shared<Life>();
    scene->addChild(coretest::probe(a));
    Node* second = scene->addChild(coretest::probe(b));
    second->addChild(coretest::probe(c));
    // The third probe is a child of second, so it leaves the running tree along with it and must
    // get its own exit.
    second->removeFromParent();
    EXPECT_EQ(b->exits, 1);
    EXPECT_EQ(c->exits, 1);
    scene->removeAllChildren();
    EXPECT_EQ(a->exits, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Both ways of removing delay the freeing; not even the grandchild goes before the frame is
    // over.
    EXPECT_FALSE(a->destroyed || b->destroyed || c->destroyed);
    frames(1);
    EXPECT_TRUE(a->destroyed && b->destroyed && c->destroyed);
}

TEST_F(NodeTest, DestroyedNodeLeavesNoTimerOrActionBehind) {
    auto& scheduler = engine::Director::instance().getScheduler();
    // Timers are counted relative to what the scheduler already holds. The node adds three: the
    // repeating one, the one-shot and the update.
    const std::size_t before = scheduler.size();
    {
        // Never given a parent, so no removal can clean up after it: its destruction at the
        // closing brace has to take back the timers and the action. Otherwise the scheduler would
        // go on calling into a dead node.
        Node node;
        node.schedule(
            "a", [](float) {}, 1);
        node.scheduleOnce(
            "b", [](float) {}, 2);
        node.scheduleUpdate();
        node.runAction(engine::MoveTo::create(1, {1, 1}));
        EXPECT_EQ(scheduler.size(), before + 3);
        EXPECT_EQ(engine::Director::instance().getActionManager().size(), 1u);
    }
    EXPECT_EQ(scheduler.size(), before);
    EXPECT_EQ(engine::Director::instance().getActionManager().size(), 0u);
}

TEST_F(NodeTest, ExitHandlersMayChangeTheTreeWhileItIsLeft) {
    // A child that, while exiting, adds a sibling and removes another: nothing stays running.
    class Rearranger : public Node {
    public:
        // Not owned: the holder owns the victim. Null until the test sets it, which is after the
        // rearranger has been added.
        Node* victim = nullptr;
        // The base handler runs first. The parent must still be set at this point, because the
        // holder is the node being removed and keeps its children while they exit.
        void onExit() override {
            Node::onExit();
            getParent()->addChild(std::make_unique<Node>());
            if (victim)
                victim->removeFromParent();
        }
    };
    engine::Scene* scene = coretest::runEmptyScene();
    Node* holder = scene->addChild(std::make_unique<Node>());
    auto* rearranger = holder->addChild(std::make_unique<Rearranger>());
    auto life = std::make_shared<Life>();
    rearranger->victim = holder->addChild(coretest::probe(life));

    // The holder walks its children to exit them while the rearranger inserts and removes siblings
    // in that same list, so the walk must not rely on the list staying as it was. The holder
    // itself is freed at the end of the frame and can still be inspected below.
    holder->removeFromParent();
    for (Node* child : holder->getChildren())
        EXPECT_FALSE(child->isRunning());
    // The victim is due to exit twice over, as part of the holder's subtree and through its own
    // removal, but must do so once.
    EXPECT_EQ(life->exits, 1);
    frames(1);
    EXPECT_TRUE(life->destroyed);
}

} // namespace
