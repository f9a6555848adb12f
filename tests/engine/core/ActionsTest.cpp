/*
 * Runs actions on nodes of a live scene, steps time with frames() and compares node state after
 * exact frame counts. A frame lasts 1/60 s, so durations turn into frame numbers: 0.5 s is 30
 * frames and 1.5 s is 90. The tests go from single actions through combined ones to actions that
 * are stopped, paused or freed while the manager is stepping. Near the end, the engine's own
 * classes are run beside derived copies to show that the two stepping paths agree.
 */
#include "tests/engine/core/CoreTestNodes.h"
#include "tests/support/engine/EngineFixture.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

using coretest::Life;
using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

class ActionsTest : public enginetest::EngineFixture {
protected:
    // The base fixture comes first; then a scene has to be running, because actions on nodes
    // outside the tree do not advance.
    void SetUp() override {
        EngineFixture::SetUp();
        scene = coretest::runEmptyScene();
        node = scene->addChild(std::make_unique<Node>());
    }
    // These pointers own nothing: addChild takes over the node and hands back a plain pointer to
    // it.
    engine::Scene* scene = nullptr;
    Node* node = nullptr;
};

// Runs a step function of the test on its target every frame; never ends on its own.
class CallEveryStep : public engine::Action {
public:
    explicit CallEveryStep(std::function<void(Node*)> fn) : m_fn(std::move(fn)) {}
    void step(float) override { m_fn(m_target); }
    bool isDone() const override { return false; }
    // The function object is copied, so whatever the callback captured by reference is shared
    // between the clone and the original.
    std::unique_ptr<Action> clone() const override { return std::make_unique<CallEveryStep>(m_fn); }

private:
    std::function<void(Node*)> m_fn;
};

// The same classes under other names: the engine does not know them, so they take the virtual path.
class VirtualMoveTo : public engine::MoveTo {
public:
    using MoveTo::MoveTo;
};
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
    // True picks the engine's classes and false the derived copies; durations and targets stay the
    // same.
    bool known;
    std::unique_ptr<engine::ActionInterval> move(float duration, Vec2 to) const {
        if (known)
            return engine::MoveTo::create(duration, to);
        return std::make_unique<VirtualMoveTo>(duration, to);
    }
    std::unique_ptr<engine::ActionInterval> scale(float duration, float to) const {
        if (known)
            return engine::ScaleTo::create(duration, to);
        // This constructor takes one value per axis, so the target is passed twice to match the
        // uniform create() above.
        return std::make_unique<VirtualScaleTo>(duration, to, to);
    }
    std::unique_ptr<engine::ActionInterval> fade(float duration, std::uint8_t to) const {
        if (known)
            return engine::FadeTo::create(duration, to);
        return std::make_unique<VirtualFadeTo>(duration, to);
    }
};

TEST_F(ActionsTest, MoveEndsExactlyOnItsLastFrame) {
    node->setPosition(10, 20);
    node->runAction(engine::MoveTo::create(1.5f, {86.3f, 30.7f}));
    // 45 of 90 frames is half way: x is 10 + 76.3 / 2 = 48.15 and y is 20 + 10.7 / 2 = 25.35.
    frames(45);
    EXPECT_NEAR(node->getPosition().x, 10 + (86.3f - 10) / 2, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 20 + (30.7f - 20) / 2, 1e-3);
    // Now 89 frames have passed, one short of the end, so the action must still be running.
    frames(44);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    // Compared for equality on purpose: the last step must land on the target itself, without
    // rounding left over from interpolation.
    EXPECT_EQ(node->getPosition(), (Vec2{86.3f, 30.7f}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ScaleUniformOrPerAxisAndFadeReachExactValues) {
    Node* other = scene->addChild(std::make_unique<Node>());
    Node* faded = scene->addChild(std::make_unique<Node>());
    node->runAction(engine::ScaleTo::create(0.5f, 1.7f));
    // Only y has a way to go, from 0.5 to 0.91, while x starts at its target and must stay there.
    other->setScale(1, 0.5f);
    other->runAction(engine::ScaleTo::create(0.5f, 1.0f, 0.91f));
    faded->runAction(engine::FadeTo::create(1.5f, 0));
    // A quarter of a second is half of each scale: (1 + 1.7) / 2 = 1.35 and (0.5 + 0.91) / 2 =
    // 0.705.
    frames(15);
    EXPECT_NEAR(node->getScale(), 1.35f, 1e-4);
    EXPECT_NEAR(other->getScaleY(), 0.705f, 1e-4);
    frames(15);
    EXPECT_EQ(node->getScaleX(), 1.7f);
    EXPECT_EQ(node->getScaleY(), 1.7f);
    EXPECT_EQ(other->getScaleX(), 1.0f);
    EXPECT_EQ(other->getScaleY(), 0.91f);
    // At 60 of 90 frames a third of the opacity is left: 255 / 3 = 85. The tolerance of 1 allows
    // for rounding to a whole number.
    frames(30);
    EXPECT_NEAR(faded->getOpacity(), 85, 1);
    frames(30);
    EXPECT_EQ(faded->getOpacity(), 0);
}

TEST_F(ActionsTest, SequenceRunsInTurnAndHandsOnLeftoverTime) {
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.7f),
                                             engine::MoveTo::create(1.5f, {700, 60}),
                                             engine::ScaleTo::create(0.5f, 0.0001f)));
    // The first scale takes exactly these 30 frames, so the move has had practically no time yet.
    frames(30);
    EXPECT_NEAR(node->getScale(), 1.7f, 1e-5);
    EXPECT_NEAR(node->getPosition().x, 0, 1e-3) << "the move has only just begun";
    frames(90);
    EXPECT_EQ(node->getPosition(), (Vec2{700, 60}));
    EXPECT_NEAR(node->getScale(), 1.7f, 1e-5);
    // The parts add up to 2.5 s or 150 frames, and this brings the count to 149.
    frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getScale(), 0.0001f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Steps of 1/60 over parts of 1/40: the second part starts a third of the way in on frame 2.
    Node* quick = scene->addChild(std::make_unique<Node>());
    quick->runAction(engine::Sequence::create(engine::MoveTo::create(0.025f, {10, 0}),
                                              engine::MoveTo::create(0.025f, {10, 30})));
    // Two frames are 0.0333 s. The first part uses 0.025 s and 0.0083 s is left, a third of the
    // second part, so y is 30 / 3 = 10. Starting the second part from zero would lose that time.
    frames(2);
    EXPECT_EQ(quick->getPosition().x, 10);
    EXPECT_NEAR(quick->getPosition().y, 10, 1e-3);
}

TEST_F(ActionsTest, SpawnLastsAsLongAsTheLongestAndLeavesFinishedPartsAlone) {
    node->runAction(
        engine::Spawn::create(engine::MoveTo::create(0.5f, {86, 30}), engine::FadeTo::create(1.5f, 0)));
    frames(30);
    EXPECT_EQ(node->getPosition(), (Vec2{86, 30}));
    node->setPosition(1, 2); // the finished move no longer holds the position
    // This reaches frame 89, with the fade one frame from its end and the move finished since
    // frame 30.
    frames(59);
    EXPECT_EQ(node->getPosition(), (Vec2{1, 2}));
    EXPECT_GT(node->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, EaseBackOutOvershootsThenSettlesExactly) {
    node->runAction(engine::EaseBackOut::create(engine::MoveTo::create(1.0f, {100, 0})));
    float highest = 0;
    // Stops one frame before the end, so the highest value comes from the curve and not from the
    // final landing.
    for (int i = 0; i < 59; ++i) {
        frames(1);
        highest = std::max(highest, node->getPosition().x);
        if (i == 29) { // t = 0.5: 1 + (-0.5)^2 * (2.70158 * -0.5 + 1.70158)
            EXPECT_NEAR(node->getPosition().x, 108.7698f, 1e-2);
        }
    }
    EXPECT_GT(highest, 109.9f);
    EXPECT_LT(highest, 110.1f); // the curve peaks at 1.1 with overshoot 1.70158
    // Frame 60 completes the move; the overshoot must be gone without a trace.
    frames(1);
    EXPECT_EQ(node->getPosition().x, 100);
}

TEST_F(ActionsTest, AnimateShowsEachFrameForItsDelayAndEndsOnTheLast) {
    auto* sprite = scene->addChild(engine::Sprite::create("Frame.png"));
    sprite->runAction(engine::Animate::create({{"a.png", "b.png", "c.png"}, 0.1f}));
    std::vector<std::string> shown;
    // Three pictures of 0.1 s last 18 frames. The two extra frames show that the last picture
    // stays once the action is over.
    for (int i = 0; i < 20; ++i) {
        frames(1);
        shown.push_back(sprite->getPictureName());
    }
    std::vector<std::string> expected;
    // A picture lasts 6 frames, and the change shows on the frame that reaches the boundary: frame
    // 6 already has b.png and frame 12 has c.png.
    for (int i = 1; i <= 20; ++i)
        expected.push_back(i < 6 ? "a.png" : i < 12 ? "b.png" : "c.png");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{64, 64})) << "missing frames show the placeholder";
}

TEST_F(ActionsTest, RepeatForeverRestartsWithoutDriftAndNeverEnds) {
    auto* sprite = scene->addChild(engine::Sprite::create("a.png"));
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create({{"a.png", "b.png"}, 0.1f})));
    // One round lasts 60 frames: 30 up to 2.0 and 30 back to 1.0.
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 2.0f), engine::ScaleTo::create(0.5f, 1.0f))));
    int changes = 0;
    std::string last = sprite->getPictureName();
    // Ten seconds make 50 rounds of the pictures and 10 of the scale. Time lost or gained at each
    // restart would add up and shift the changes to other frames.
    for (int i = 0; i < 600; ++i) {
        frames(1);
        if (sprite->getPictureName() != last)
            ++changes;
        last = sprite->getPictureName();
        // Counts frames from 1: the peak is due on frames 30, 90, 150 and so on, and the low point
        // on multiples of 60.
        if ((i + 1) % 60 == 30) {
            EXPECT_NEAR(node->getScale(), 2.0f, 1e-4) << "frame " << i + 1;
        }
        if ((i + 1) % 60 == 0) {
            EXPECT_NEAR(node->getScale(), 1.0f, 1e-4) << "frame " << i + 1;
        }
    }
    // The first change comes on frame 6 and the last on frame 600, which makes 600 / 6 = 100.
    EXPECT_EQ(changes, 100) << "one change every 6 frames";
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, ClonedActionRunsTheSameOnAnotherNode) {
    auto original =
        engine::Sequence::create(engine::EaseBackOut::create(engine::MoveTo::create(0.5f, {50, 50})),
                                 engine::Spawn::create(engine::FadeTo::create(0.5f, 10)));
    Node* other = scene->addChild(std::make_unique<Node>());
    // Cloned before the original is moved away and started, so the copy is taken from an action
    // that has not run.
    other->runAction(original->clone());
    node->runAction(std::move(original));
    // The eased move and the fade take 30 frames each, so this covers the sequence to its end.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        ASSERT_EQ(node->getPosition(), other->getPosition());
        ASSERT_EQ(node->getOpacity(), other->getOpacity());
    }
    EXPECT_EQ(other->getOpacity(), 10);
}

TEST_F(ActionsTest, StopOneOrAllActions) {
    // runAction takes ownership and returns a plain pointer, which serves as the handle for
    // stopAction while the action is running.
    engine::Action* move = node->runAction(engine::MoveTo::create(1, {60, 0}));
    node->runAction(engine::ScaleTo::create(1, 3));
    node->runAction(engine::FadeTo::create(1, 0));
    frames(30);
    node->stopAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    frames(10);
    // The move was stopped half way to 60 and the ten further frames must not have shifted it.
    EXPECT_NEAR(node->getPosition().x, 30, 1e-3);
    node->stopAllActions();
    // Read after the stop, so the check holds whatever value the scale had reached.
    const float scale = node->getScale();
    frames(10);
    EXPECT_EQ(node->getScale(), scale);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ActionsStandStillWhilePausedOrOffTheTree) {
    node->runAction(engine::MoveTo::create(1, {60, 0}));
    frames(30);
    Director::instance().pause();
    // More frames than the whole move needs: if paused time counted at all, x would no longer be
    // 30.
    frames(100);
    EXPECT_NEAR(node->getPosition().x, 30, 1e-3);
    Director::instance().resume();
    // The missing 30 frames finish the move exactly, so the pause neither used up time nor handed
    // any on.
    frames(30);
    EXPECT_EQ(node->getPosition().x, 60);

    // This node has no parent and so is not part of the running scene; its action is accepted but
    // stays at the start.
    Node loose;
    loose.runAction(engine::MoveTo::create(1, {60, 0}));
    frames(100);
    EXPECT_EQ(loose.getPosition().x, 0);
}

TEST_F(ActionsTest, ActionsStartedDuringAStepBeginNextFrame) {
    Node* late = scene->addChild(std::make_unique<Node>());
    bool started = false;
    // The flag limits this to one start; a new move on every frame would spoil the distance
    // checked below.
    node->runAction(std::make_unique<CallEveryStep>([&](Node*) {
        if (!started)
            late->runAction(engine::MoveTo::create(1, {60, 0}));
        started = true;
    }));
    // The move is started within this frame's step and must not be stepped in it, so x is still 0.
    // The next frame gives the first 1/60 of 60, which is 1.
    frames(1);
    EXPECT_EQ(late->getPosition().x, 0);
    frames(1);
    EXPECT_NEAR(late->getPosition().x, 1, 1e-3);
}

TEST_F(ActionsTest, ActionThatRemovesNodesMidStepTouchesNothingFreed) {
    // The Life records are shared with the probe nodes, so the test can read them after the nodes
    // themselves have been freed.
    auto victimLife = std::make_shared<Life>();
    auto selfLife = std::make_shared<Life>();
    Node* victim = scene->addChild(coretest::probe(victimLife));
    Node* self = scene->addChild(coretest::probe(selfLife));
    int steps = 0, victimSteps = 0;
    // Steps before the victim's action: removes the victim (whose action must not step), then its own node.
    self->runAction(std::make_unique<CallEveryStep>([&](Node* target) {
        ++steps;
        // The victim's action is still due in this same step, so the manager must notice that its
        // target has gone before reaching it.
        victim->removeFromParent();
        // This stops the very action whose callback is running. It has to stay alive until the
        // callback returns, although its node is removed on the next line.
        target->stopAllActions();
        target->removeFromParent();
    }));
    victim->runAction(std::make_unique<CallEveryStep>([&](Node*) { ++victimSteps; }));
    // A second action on the same node, later in line than the one that removes it; it too has to
    // be dropped without a step.
    self->runAction(engine::MoveTo::create(1, {60, 0}));
    frames(4);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(victimSteps, 0);
    EXPECT_TRUE(victimLife->destroyed);
    EXPECT_TRUE(selfLife->destroyed);
    // Zero shows that the stopped entries were really taken out of the manager and not just
    // skipped.
    EXPECT_EQ(Director::instance().getActionManager().size(), 0u);
}

TEST_F(ActionsTest, TimerThatRemovesAnAnimatedNodeStopsItsActions) {
    auto life = std::make_shared<Life>();
    Node* animated = scene->addChild(coretest::probe(life));
    animated->runAction(engine::RepeatForever::create(engine::ScaleTo::create(0.5f, 2)));
    // The timer fires around frame 6, well inside the first round of 30 frames.
    node->scheduleOnce(
        "remove", [&](float) { animated->removeFromParent(); }, 0.1f);
    frames(10);
    EXPECT_TRUE(life->destroyed);
    // A repeating action does not end by itself, so an empty manager can only come from the
    // removal.
    EXPECT_EQ(Director::instance().getActionManager().size(), 0u);
}

// Known classes are stepped without virtual calls; every frame must match the virtual path bit for bit.
TEST_F(ActionsTest, KnownActionsStepExactlyLikeTheVirtualPath) {
    using engine::EaseBackOut;
    using engine::RepeatForever;
    using engine::Sequence;
    using engine::Spawn;
    struct Case {
        const char* name;
        // A factory and not a finished action, because each case is built twice, once for each
        // kind of Maker.
        std::function<std::unique_ptr<engine::Action>(const Maker&)> make;
    };
    const Case cases[] = {
        {"repeat eased move",
         [](const Maker& m) {
             // 0.51 s is 30.6 frames, so rounds end between frames and the leftover time carried
             // into the next round is compared as well.
             return RepeatForever::create(EaseBackOut::create(m.move(0.51f, {100, 40})));
         }},
        {"repeat scale", [](const Maker& m) { return RepeatForever::create(m.scale(0.45f, 1.9f)); }},
        {"repeat eased fade",
         [](const Maker& m) { return RepeatForever::create(EaseBackOut::create(m.fade(0.3f, 9))); }},
        {"repeat sequence",
         [](const Maker& m) {
             // The parts add up to 1.27 s or 76.2 frames, so 200 frames hold two full rounds and
             // part of a third. Later rounds start from where the last one ended, not from the
             // initial state.
             return RepeatForever::create(Sequence::create(EaseBackOut::create(m.move(0.37f, {90, 10})),
                                                           m.scale(0.29f, 0.4f), m.move(0.41f, {-5, 7}),
                                                           m.scale(0.2f, 1.3f)));
         }},
        {"eased move",
         [](const Maker& m) {
             return EaseBackOut::create(m.move(0.7f, {-30, 80}));
         }},
        {"sequence",
         [](const Maker& m) {
             return Sequence::create(m.scale(0.5f, 1.7f), m.move(1.5f, {700, 60}), m.scale(0.5f, 0.0001f));
         }},
        {"spawn",
         [](const Maker& m) {
             return Spawn::create(m.move(0.5f, {86, 30}), m.fade(1.5f, 0));
         }},
        {"eased spawn",
         [](const Maker& m) {
             // The ease wraps parts of unequal length: the move is done at 0.6 s while the scale
             // runs on to 0.9 s.
             return EaseBackOut::create(Spawn::create(m.move(0.6f, {20, 30}), m.scale(0.9f, 2.5f)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* known = scene->addChild(std::make_unique<Node>());
        Node* slow = scene->addChild(std::make_unique<Node>());
        // The two nodes need the same starting state, and values away from the defaults make a
        // wrong start value show.
        for (Node* n : {known, slow}) {
            n->setPosition(12, 34);
            n->setScale(0.8f);
            n->setOpacity(200);
        }
        known->runAction(c.make(Maker{true}));
        slow->runAction(c.make(Maker{false}));
        // The longest case that ends takes 2.5 s or 150 frames, so the end and the idle frames
        // after it are compared too.
        for (int i = 1; i <= 200; ++i) {
            frames(1);
            // Exact equality is intended: a tolerance would hide a difference in the order of the
            // float operations.
            ASSERT_EQ(known->getPosition(), slow->getPosition()) << "frame " << i;
            ASSERT_EQ(known->getScaleX(), slow->getScaleX()) << "frame " << i;
            ASSERT_EQ(known->getScaleY(), slow->getScaleY()) << "frame " << i;
            ASSERT_EQ(known->getOpacity(), slow->getOpacity()) << "frame " << i;
            ASSERT_EQ(known->getNumberOfRunningActions(), slow->getNumberOfRunningActions()) << "frame " << i;
        }
        // The repeating cases would otherwise keep running beside the next ones.
        known->removeFromParent();
        slow->removeFromParent();
    }
}

TEST_F(ActionsTest, RepeatedMoveAndScaleShowTheirExactEndEveryRound) {
    Node* scaled = scene->addChild(std::make_unique<Node>());
    node->setPosition(10, 20);
    node->runAction(engine::RepeatForever::create(
        engine::EaseBackOut::create(engine::MoveTo::create(0.5f, {86.3f, 30.7f}))));
    scaled->runAction(engine::RepeatForever::create(engine::ScaleTo::create(0.5f, 1.7f)));
    for (int round = 1; round <= 4; ++round) {
        frames(29);
        // Being still under way can be seen in the first round only; later rounds begin with the
        // node already at its target.
        if (round == 1) {
            EXPECT_GT(node->getPosition().x, 86.3f) << "still overshooting";
            EXPECT_LT(scaled->getScale(), 1.7f);
        }
        // Frame 30 closes the round. It must show the exact end value even though the action
        // restarts instead of finishing.
        frames(1);
        EXPECT_EQ(node->getPosition(), (Vec2{86.3f, 30.7f})) << "round " << round;
        EXPECT_EQ(scaled->getScaleX(), 1.7f) << "round " << round;
        EXPECT_EQ(scaled->getScaleY(), 1.7f) << "round " << round;
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(scaled->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, KnownActionStoppedOrRemovedMidRoundStandsStill) {
    auto life = std::make_shared<Life>();
    Node* removed = scene->addChild(coretest::probe(life));
    Node* stoppedByStep = scene->addChild(std::make_unique<Node>());
    // The pointer is kept to stop this one action by hand later on.
    engine::Action* repeat = node->runAction(
        engine::RepeatForever::create(engine::EaseBackOut::create(engine::MoveTo::create(0.5f, {100, 0}))));
    // Stops the next action in the same frame, before it steps.
    bool stop = false;
    // It must be started before the scale on the same node: it then steps first and can stop the
    // scale within the same frame.
    stoppedByStep->runAction(std::make_unique<CallEveryStep>([&](Node* target) {
        if (stop)
            target->stopAllActions();
    }));
    stoppedByStep->runAction(engine::RepeatForever::create(engine::ScaleTo::create(0.5f, 3)));
    removed->runAction(engine::RepeatForever::create(engine::MoveTo::create(0.5f, {0, 100})));
    // The removal comes around frame 12, in the middle of a 30-frame round.
    node->scheduleOnce(
        "remove", [&](float) { removed->removeFromParent(); }, 0.2f);
    frames(20); // mid first round
    node->stopAction(repeat);
    stop = true;
    // Taken after the stop, while the scale is read before its own stop takes effect in the next
    // frame.
    const Vec2 position = node->getPosition();
    const float scale = stoppedByStep->getScale();
    frames(1);
    EXPECT_EQ(stoppedByStep->getScale(), scale) << "stopped before its step in that frame";
    // Long enough for two more full rounds, so an action still running would have moved its node.
    frames(60);
    EXPECT_EQ(node->getPosition(), position);
    EXPECT_EQ(stoppedByStep->getScale(), scale);
    EXPECT_TRUE(life->destroyed);
    // All of these actions would go on without end, so none may be left after the stops and the
    // removal.
    EXPECT_EQ(Director::instance().getActionManager().size(), 0u);
}

} // namespace
