/*
 * Runs actions on nodes of a running scene and checks what the nodes show after a counted number
 * of frames. A frame is 1/60 second, so frames(30) is half a second. Values on the way are
 * compared with a tolerance, while end values are mostly compared exactly, since an action must
 * land on its target and not near it. The later tests stop, pause or start actions and remove
 * nodes in the middle of a step; there the action manager's size tells whether anything was left
 * behind.
 */
#include "tests/support/engine/CoreTestNodes.h"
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

using coretest::CallEveryStep;
using coretest::Life;
using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

// The base supplies the running scene and, in it, the node that the tests act on.
class ActionsTest : public coretest::NodeInRunningScene {};

// 1.5 seconds are 90 frames. Frame 45 is halfway, at (48.15, 25.35); after frame 89 the action
// still runs, and frame 90 both sets the target and removes the action.
TEST_F(ActionsTest, MoveEndsExactlyOnItsLastFrame) {
    node->setPosition(10, 20);
    node->runAction(engine::MoveTo::create(1.5f, {86.3f, 30.7f}));
    frames(45);
    EXPECT_NEAR(node->getPosition().x, 10 + (86.3f - 10) / 2, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 20 + (30.7f - 20) / 2, 1e-3);
    frames(44);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getPosition(), (Vec2{86.3f, 30.7f}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Frame 15 is halfway through the scales: 1 + 0.7 / 2 = 1.35, and (0.5 + 0.91) / 2 = 0.705. Frame
// 60 is two thirds of the fade, which leaves 255 / 3 = 85, give or take one because opacity is a
// whole number.
TEST_F(ActionsTest, ScaleUniformOrPerAxisAndFadeReachExactValues) {
    Node* other = scene->addChild(std::make_unique<Node>());
    Node* faded = scene->addChild(std::make_unique<Node>());
    node->runAction(engine::ScaleTo::create(0.5f, 1.7f));
    other->setScale(1, 0.5f);
    other->runAction(engine::ScaleTo::create(0.5f, 1.0f, 0.91f));
    faded->runAction(engine::FadeTo::create(1.5f, 0));
    frames(15);
    EXPECT_NEAR(node->getScale(), 1.35f, 1e-4);
    EXPECT_NEAR(other->getScaleY(), 0.705f, 1e-4);
    frames(15);
    EXPECT_EQ(node->getScaleX(), 1.7f);
    EXPECT_EQ(node->getScaleY(), 1.7f);
    EXPECT_EQ(other->getScaleX(), 1.0f);
    EXPECT_EQ(other->getScaleY(), 0.91f);
    frames(30);
    EXPECT_NEAR(faded->getOpacity(), 85, 1);
    frames(30);
    EXPECT_EQ(faded->getOpacity(), 0);
}

// The parts take 30, 90 and 30 frames, 150 in all, so the action must still be running after frame
// 149 and be gone after frame 150.
TEST_F(ActionsTest, SequenceRunsInTurnAndHandsOnLeftoverTime) {
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.7f),
                                             engine::MoveTo::create(1.5f, {700, 60}),
                                             engine::ScaleTo::create(0.5f, 0.0001f)));
    frames(30);
    EXPECT_NEAR(node->getScale(), 1.7f, 1e-5);
    EXPECT_NEAR(node->getPosition().x, 0, 1e-3) << "the move has only just begun";
    frames(90);
    EXPECT_EQ(node->getPosition(), (Vec2{700, 60}));
    EXPECT_NEAR(node->getScale(), 1.7f, 1e-5);
    frames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getScale(), 0.0001f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Steps of 1/60 over parts of 1/40: the second part starts a third of the way in on frame 2.
    Node* quick = scene->addChild(std::make_unique<Node>());
    quick->runAction(engine::Sequence::create(engine::MoveTo::create(0.025f, {10, 0}),
                                              engine::MoveTo::create(0.025f, {10, 30})));
    // Two frames are 0.0333 seconds, of which 0.0083 fall to the second part: a third of 0.025, so
    // y is 30 / 3 = 10. The first part is still brought to its exact end, hence the exact check of
    // x.
    frames(2);
    EXPECT_EQ(quick->getPosition().x, 10);
    EXPECT_NEAR(quick->getPosition().y, 10, 1e-3);
}

// The move ends at frame 30 and the fade at frame 90. At frame 89 the opacity is still about 255 /
// 90, just above zero, which shows that the spawn did not end with its shorter part.
TEST_F(ActionsTest, SpawnLastsAsLongAsTheLongestAndLeavesFinishedPartsAlone) {
    node->runAction(
        engine::Spawn::create(engine::MoveTo::create(0.5f, {86, 30}), engine::FadeTo::create(1.5f, 0)));
    frames(30);
    EXPECT_EQ(node->getPosition(), (Vec2{86, 30}));
    node->setPosition(1, 2); // the finished move no longer holds the position
    frames(59);
    EXPECT_EQ(node->getPosition(), (Vec2{1, 2}));
    EXPECT_GT(node->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The move takes 60 frames. The loop stops at 59, because the last frame drops the curve's value
// and sets the target itself.
TEST_F(ActionsTest, EaseBackOutOvershootsThenSettlesExactly) {
    node->runAction(engine::EaseBackOut::create(engine::MoveTo::create(1.0f, {100, 0})));
    float highest = 0;
    for (int i = 0; i < 59; ++i) {
        frames(1);
        highest = std::max(highest, node->getPosition().x);
        // i counts from zero, so 29 is the 30th frame, half of the second. The curve gives
        // 1.087698 there, times a distance of 100.
        if (i == 29) { // t = 0.5: 1 + (-0.5)^2 * (2.70158 * -0.5 + 1.70158)
            EXPECT_NEAR(node->getPosition().x, 108.7698f, 1e-2);
        }
    }
    EXPECT_GT(highest, 109.9f);
    EXPECT_LT(highest, 110.1f); // the curve peaks at 1.1 with overshoot 1.70158
    frames(1);
    EXPECT_EQ(node->getPosition().x, 100);
}

// A delay of 0.1 seconds is 6 frames. The picture is read after the step, so a.png is seen on
// frames 1 to 5, b.png on 6 to 11 and c.png from 12 on. The sprite starts with another picture, so
// a.png on frame 1 proves that the first step already sets one. The action is over after 18
// frames; the loop runs to 20 to see that c.png stays.
TEST_F(ActionsTest, AnimateShowsEachFrameForItsDelayAndEndsOnTheLast) {
    auto* sprite = scene->addChild(engine::Sprite::create("Frame.png"));
    sprite->runAction(engine::Animate::create({{"a.png", "b.png", "c.png"}, 0.1f}));
    std::vector<std::string> shown;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        shown.push_back(sprite->getPictureName());
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= 20; ++i)
        expected.push_back(i < 6 ? "a.png" : i < 12 ? "b.png" : "c.png");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{64, 64})) << "missing frames show the placeholder";
}

// 600 frames are 10 seconds. Over so many rounds, time lost or gained at a restart would add up
// and shift the picture changes away from 600 / 6 = 100. The scale round takes 60 frames: it must
// show 2 at frame 30 and 1 at frame 60 of every round.
TEST_F(ActionsTest, RepeatForeverRestartsWithoutDriftAndNeverEnds) {
    auto* sprite = scene->addChild(engine::Sprite::create("a.png"));
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create({{"a.png", "b.png"}, 0.1f})));
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 2.0f), engine::ScaleTo::create(0.5f, 1.0f))));
    int changes = 0;
    std::string last = sprite->getPictureName();
    for (int i = 0; i < 600; ++i) {
        frames(1);
        if (sprite->getPictureName() != last)
            ++changes;
        last = sprite->getPictureName();
        if ((i + 1) % 60 == 30) {
            EXPECT_NEAR(node->getScale(), 2.0f, 1e-4) << "frame " << i + 1;
        }
        if ((i + 1) % 60 == 0) {
            EXPECT_NEAR(node->getScale(), 1.0f, 1e-4) << "frame " << i + 1;
        }
    }
    EXPECT_EQ(changes, 100) << "one change every 6 frames";
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// The clone is taken first, since the original is then moved into the node and cannot be used
// afterwards. The two must agree in each of the 60 frames, and the final opacity of 10 shows that
// the nested spawn was copied too.
TEST_F(ActionsTest, ClonedActionRunsTheSameOnAnotherNode) {
    auto original =
        engine::Sequence::create(engine::EaseBackOut::create(engine::MoveTo::create(0.5f, {50, 50})),
                                 engine::Spawn::create(engine::FadeTo::create(0.5f, 10)));
    Node* other = scene->addChild(std::make_unique<Node>());
    other->runAction(original->clone());
    node->runAction(std::move(original));
    for (int i = 0; i < 60; ++i) {
        frames(1);
        ASSERT_EQ(node->getPosition(), other->getPosition());
        ASSERT_EQ(node->getOpacity(), other->getOpacity());
    }
    EXPECT_EQ(other->getOpacity(), 10);
}

TEST_F(ActionsTest, StopOneOrAllActions) {
    // runAction takes ownership and hands back a plain pointer, which serves here as the handle
    // for stopAction.
    engine::Action* move = node->runAction(engine::MoveTo::create(1, {60, 0}));
    node->runAction(engine::ScaleTo::create(1, 3));
    node->runAction(engine::FadeTo::create(1, 0));
    // Half of the second: x is 30, and it must still be 30 after the 10 frames that follow the
    // stop.
    frames(30);
    node->stopAction(move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    frames(10);
    EXPECT_NEAR(node->getPosition().x, 30, 1e-3);
    node->stopAllActions();
    const float scale = node->getScale();
    frames(10);
    EXPECT_EQ(node->getScale(), scale);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The 100 paused frames are longer than the whole move, yet they add no time: after resume the
// move needs just its remaining 30 frames.
TEST_F(ActionsTest, ActionsStandStillWhilePausedOrOffTheTree) {
    node->runAction(engine::MoveTo::create(1, {60, 0}));
    frames(30);
    Director::instance().pause();
    frames(100);
    EXPECT_NEAR(node->getPosition().x, 30, 1e-3);
    Director::instance().resume();
    frames(30);
    EXPECT_EQ(node->getPosition().x, 60);

    // This node is never added to a scene, so its action stays at the start however many frames
    // pass.
    Node loose;
    loose.runAction(engine::MoveTo::create(1, {60, 0}));
    frames(100);
    EXPECT_EQ(loose.getPosition().x, 0);
}

// The move covers 1 unit a frame. Had it been stepped in the frame that started it, x would be 1
// after the first frame and 2 after the second.
TEST_F(ActionsTest, ActionsStartedDuringAStepBeginNextFrame) {
    Node* late = scene->addChild(std::make_unique<Node>());
    bool started = false;
    // The callback runs in each step, so the flag keeps it from starting a second move.
    node->runAction(std::make_unique<CallEveryStep>([&](Node*) {
        if (!started)
            late->runAction(engine::MoveTo::create(1, {60, 0}));
        started = true;
    }));
    frames(1);
    EXPECT_EQ(late->getPosition().x, 0);
    frames(1);
    EXPECT_NEAR(late->getPosition().x, 1, 1e-3);
}

// Life objects are shared with the probe nodes and outlive them, so the test can ask about the
// nodes after they are gone. The raw pointers dangle after the first frame and must not be used
// from then on.
TEST_F(ActionsTest, ActionThatRemovesNodesMidStepTouchesNothingFreed) {
    auto victimLife = std::make_shared<Life>();
    auto selfLife = std::make_shared<Life>();
    Node* victim = scene->addChild(coretest::probe(victimLife));
    Node* self = scene->addChild(coretest::probe(selfLife));
    int steps = 0, victimSteps = 0;
    // Steps before the victim's action: removes the victim (whose action must not step), then its own node.
    self->runAction(std::make_unique<CallEveryStep>([&](Node* target) {
        // This must run once: a second call would reach for a victim that has already been
        // destroyed.
        ++steps;
        victim->removeFromParent();
        target->stopAllActions();
        target->removeFromParent();
    }));
    victim->runAction(std::make_unique<CallEveryStep>([&](Node*) { ++victimSteps; }));
    self->runAction(engine::MoveTo::create(1, {60, 0}));
    frames(4);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(victimSteps, 0);
    EXPECT_TRUE(victimLife->destroyed);
    EXPECT_TRUE(selfLife->destroyed);
    EXPECT_EQ(Director::instance().getActionManager().size(), 0u);
}

// The timer belongs to another node, so it survives the removal it carries out. The action repeats
// forever and would not end by itself; an empty manager therefore means that the removal took it
// out.
TEST_F(ActionsTest, TimerThatRemovesAnAnimatedNodeStopsItsActions) {
    auto life = std::make_shared<Life>();
    Node* animated = scene->addChild(coretest::probe(life));
    animated->runAction(engine::RepeatForever::create(engine::ScaleTo::create(0.5f, 2)));
    node->scheduleOnce(
        "remove", [&](float) { animated->removeFromParent(); }, 0.1f);
    frames(10);
    EXPECT_TRUE(life->destroyed);
    EXPECT_EQ(Director::instance().getActionManager().size(), 0u);
}

} // namespace
