/*
 * Steps the same actions twice, once built from the engine's own classes and once from subclasses
 * that add nothing, and demands equal results in every frame. Maker chooses between the two, so
 * one recipe can build both trees. Further tests look at the engine's own classes alone: repeated
 * rounds must show their exact end value, and an action stopped or removed in mid-round must not
 * move its node again. Start values, frame steps and the order in which actions are started all
 * matter to these comparisons.
 */
#include "tests/support/engine/CoreTestNodes.h"
#include "tests/support/engine/EngineFixture.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/director/Director.h"

#include <gtest/gtest.h>

#include <cstdint>

using coretest::CallEveryStep;
using coretest::Life;
using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

// The engine steps its own move, scale and fade classes without virtual calls; these tests hold that
// path to the virtual one.
class KnownActionsTest : public coretest::NodeInRunningScene {};

// The same classes under other names: the engine does not know them, so they take the virtual path.
class VirtualMoveTo : public engine::MoveTo {
public:
    using MoveTo::MoveTo;
};
// It overrides nothing and inherits the constructors, so its arithmetic is that of the base; just
// its dynamic type differs.
class VirtualScaleTo : public engine::ScaleTo {
public:
    using ScaleTo::ScaleTo;
};
class VirtualFadeTo : public engine::FadeTo {
public:
    using FadeTo::FadeTo;
};

// Builds an action either of the engine's own classes or of the virtual-path copies above.
struct Maker {
    // True picks the engine's own classes, false the copies.
    bool known;
    // Both branches return the common base, so a sequence, spawn, ease or repeat can be put around
    // either kind.
    std::unique_ptr<engine::ActionInterval> move(float duration, Vec2 to) const {
        if (known)
            return engine::MoveTo::create(duration, to);
        return std::make_unique<VirtualMoveTo>(duration, to);
    }
    std::unique_ptr<engine::ActionInterval> scale(float duration, float to) const {
        if (known)
            return engine::ScaleTo::create(duration, to);
        // The constructor wants a scale for each axis, so the one value is passed twice to match
        // the uniform create above.
        return std::make_unique<VirtualScaleTo>(duration, to, to);
    }
    std::unique_ptr<engine::ActionInterval> fade(float duration, std::uint8_t to) const {
        if (known)
            return engine::FadeTo::create(duration, to);
        return std::make_unique<VirtualFadeTo>(duration, to);
    }
};

// Known classes are stepped without virtual calls; every frame must match the virtual path bit for bit.
TEST_F(KnownActionsTest, KnownActionsStepExactlyLikeTheVirtualPath) {
    using engine::EaseBackOut;
    using engine::RepeatForever;
    using engine::Sequence;
    using engine::Spawn;
    // A case is a recipe and not a finished action, because it is run once with each Maker and
    // each node must own its own tree.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<engine::Action>(const Maker&)> make;
    };
    // The list mixes endless and finite actions, alone and nested, so that both restarts and
    // endings are compared.
    const Case cases[] = {
        {"repeat eased move",
         [](const Maker& m) {
             // 0.51 seconds are 30.6 frames, so the first round ends inside a frame and the rest
             // of that frame belongs to the next round.
             return RepeatForever::create(EaseBackOut::create(m.move(0.51f, {100, 40})));
         }},
        {"repeat scale", [](const Maker& m) { return RepeatForever::create(m.scale(0.45f, 1.9f)); }},
        {"repeat eased fade",
         [](const Maker& m) { return RepeatForever::create(EaseBackOut::create(m.fade(0.3f, 9))); }},
        {"repeat sequence",
         [](const Maker& m) {
             // The parts take 22.2, 17.4, 24.6 and 12 frames, 76.2 in all. The first round thus
             // changes parts in mid-frame, and 200 frames reach into the third round.
             return RepeatForever::create(Sequence::create(EaseBackOut::create(m.move(0.37f, {90, 10})),
                                                           m.scale(0.29f, 0.4f), m.move(0.41f, {-5, 7}),
                                                           m.scale(0.2f, 1.3f)));
         }},
        {"eased move",
         [](const Maker& m) {
             // Ends after 42 frames, so most of the run compares nodes at rest.
             return EaseBackOut::create(m.move(0.7f, {-30, 80}));
         }},
        {"sequence",
         [](const Maker& m) {
             // The longest finite case, 150 frames, which still leaves 50 for the time after the
             // end.
             return Sequence::create(m.scale(0.5f, 1.7f), m.move(1.5f, {700, 60}), m.scale(0.5f, 0.0001f));
         }},
        {"spawn",
         [](const Maker& m) {
             // The parts end at different times, the move at frame 30 and the fade at frame 90.
             return Spawn::create(m.move(0.5f, {86, 30}), m.fade(1.5f, 0));
         }},
        {"eased spawn",
         [](const Maker& m) {
             // Here one ease governs two parts of unequal length, 36 and 54 frames, instead of a
             // single action.
             return EaseBackOut::create(Spawn::create(m.move(0.6f, {20, 30}), m.scale(0.9f, 2.5f)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* known = scene->addChild(std::make_unique<Node>());
        Node* slow = scene->addChild(std::make_unique<Node>());
        // Both nodes must start alike, or they would differ from the first frame. None of the
        // values is a fresh node's default, so an action that ignored the current state would be
        // noticed.
        for (Node* n : {known, slow}) {
            n->setPosition(12, 34);
            n->setScale(0.8f);
            n->setOpacity(200);
        }
        known->runAction(c.make(Maker{true}));
        slow->runAction(c.make(Maker{false}));
        for (int i = 1; i <= 200; ++i) {
            frames(1);
            // Exact comparison on purpose: a tolerance would hide a different order of arithmetic.
            // The first mismatch ends the test, as later frames would mostly repeat it.
            ASSERT_EQ(known->getPosition(), slow->getPosition()) << "frame " << i;
            ASSERT_EQ(known->getScaleX(), slow->getScaleX()) << "frame " << i;
            ASSERT_EQ(known->getScaleY(), slow->getScaleY()) << "frame " << i;
            ASSERT_EQ(known->getOpacity(), slow->getOpacity()) << "frame " << i;
            ASSERT_EQ(known->getNumberOfRunningActions(), slow->getNumberOfRunningActions()) << "frame " << i;
        }
        // Takes the endless actions away as well, so they do not run on during the next case.
        known->removeFromParent();
        slow->removeFromParent();
    }
}

// A round is 30 frames. Its last frame must show the target itself, not a rounded neighbour and
// not the beginning of the next round.
TEST_F(KnownActionsTest, RepeatedMoveAndScaleShowTheirExactEndEveryRound) {
    Node* scaled = scene->addChild(std::make_unique<Node>());
    node->setPosition(10, 20);
    node->runAction(engine::RepeatForever::create(
        engine::EaseBackOut::create(engine::MoveTo::create(0.5f, {86.3f, 30.7f}))));
    scaled->runAction(engine::RepeatForever::create(engine::ScaleTo::create(0.5f, 1.7f)));
    for (int round = 1; round <= 4; ++round) {
        frames(29);
        // Checked in the first round alone, since both nodes stand at their targets from its end
        // onwards. At frame 29 the eased move is beyond its target while the plain scale is still
        // short of its own.
        if (round == 1) {
            EXPECT_GT(node->getPosition().x, 86.3f) << "still overshooting";
            EXPECT_LT(scaled->getScale(), 1.7f);
        }
        frames(1);
        EXPECT_EQ(node->getPosition(), (Vec2{86.3f, 30.7f})) << "round " << round;
        EXPECT_EQ(scaled->getScaleX(), 1.7f) << "round " << round;
        EXPECT_EQ(scaled->getScaleY(), 1.7f) << "round " << round;
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(scaled->getNumberOfRunningActions(), 1u);
}

// Three ways to end an action are tried: from outside between frames, from another action within
// the same frame, and by removing its node from a timer.
TEST_F(KnownActionsTest, KnownActionStoppedOrRemovedMidRoundStandsStill) {
    auto life = std::make_shared<Life>();
    Node* removed = scene->addChild(coretest::probe(life));
    Node* stoppedByStep = scene->addChild(std::make_unique<Node>());
    engine::Action* repeat = node->runAction(
        engine::RepeatForever::create(engine::EaseBackOut::create(engine::MoveTo::create(0.5f, {100, 0}))));
    // Stops the next action in the same frame, before it steps.
    bool stop = false;
    stoppedByStep->runAction(std::make_unique<CallEveryStep>([&](Node* target) {
        if (stop)
            target->stopAllActions();
    }));
    // Must be started after the callback, so that the callback steps first and can stop it before
    // its turn.
    stoppedByStep->runAction(engine::RepeatForever::create(engine::ScaleTo::create(0.5f, 3)));
    removed->runAction(engine::RepeatForever::create(engine::MoveTo::create(0.5f, {0, 100})));
    // 0.2 seconds are about 12 frames, so the node goes during the 20 frames below, in the middle
    // of its first round.
    node->scheduleOnce(
        "remove", [&](float) { removed->removeFromParent(); }, 0.2f);
    frames(20); // mid first round
    node->stopAction(repeat);
    stop = true;
    const Vec2 position = node->getPosition();
    const float scale = stoppedByStep->getScale();
    // A single frame first: had the scale been stepped once more before the stop took hold, it
    // would show here.
    frames(1);
    EXPECT_EQ(stoppedByStep->getScale(), scale) << "stopped before its step in that frame";
    frames(60);
    EXPECT_EQ(node->getPosition(), position);
    EXPECT_EQ(stoppedByStep->getScale(), scale);
    EXPECT_TRUE(life->destroyed);
    // The callback has gone too, since stopAllActions also ended the action that called it.
    EXPECT_EQ(Director::instance().getActionManager().size(), 0u);
}

} // namespace
