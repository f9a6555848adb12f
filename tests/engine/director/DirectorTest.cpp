/*
 * Drives the Director singleton frame by frame and checks what happens in which order. A step
 * switches to the pending scene, runs the posted functions, then the timers, then the actions,
 * while replaced scenes stay allocated until the frame ends. Life records shared with probe nodes
 * outlive those nodes, so enters, exits and destruction can still be read after a scene is gone.
 * Since the director is shared by the whole process, tests that give it a view of their own, or
 * reset it, put the shared view back before they finish.
 */
#include "tests/support/engine/CoreTestNodes.h"
#include "tests/support/engine/EngineFixture.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveTo.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using coretest::Life;
using engine::Director;
using engine::Node;
using engine::Scene;
using engine::Vec2;

namespace {

// Gives the tests short access to the director and scenes whose life can be watched. The director
// is looked up on each call and not stored, so the access stays right after a reset.
class DirectorTest : public enginetest::EngineFixture {
protected:
    // A scene named `name` that reports its life into `life`.
    std::unique_ptr<Scene> probeScene(const char* name, const std::shared_ptr<Life>& life) {
        auto scene = coretest::namedScene(name);
        scene->addChild(coretest::probe(life));
        return scene;
    }
    Director& director() { return Director::instance(); }
};

// Walks up the order of preference: no view gives 1024x768, a view with just a frame size gives
// 800x480, and a design size, once set, wins over the frame size.
TEST_F(DirectorTest, WinSizeIsTheDesignSizeElseTheFrameSizeElseTheDefault) {
    director().setOpenGLView(nullptr);
    EXPECT_EQ(director().getWinSize(), (engine::Size{1024, 768}));
    EXPECT_FALSE(director().hasOpenGLView());

    engine::GLView view;
    view.setFrameSize(800, 480);
    director().setOpenGLView(&view);
    EXPECT_EQ(director().getWinSize(), (engine::Size{800, 480}));
    // The director was given this view before the change, so the new result shows that it asks the
    // view each time and keeps no size from the moment of setting.
    view.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
    EXPECT_EQ(director().getWinSize(), (engine::Size{1024, 768}));
    // The director still points at the local view, which dies at the end of this test, so it must
    // be pointed elsewhere first.
    director().setOpenGLView(&engine::GLView::shared());
}

TEST_F(DirectorTest, ConvertToGLFlipsYAndScalesEachAxis) {
    engine::GLView view;
    view.setFrameSize(2048, 1200);
    view.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
    director().setOpenGLView(&view);
    struct Case {
        Vec2 view;
        Vec2 gl;
    };
    // The x scale is 1024/2048 = 0.5 and the y scale 768/1200 = 0.64. For (1024, 300) that gives x
    // = 512 and y = 768 - 300 * 0.64 = 576. The corners show that the top of the view lands on y =
    // 768 and the bottom on 0.
    for (const Case& c : {Case{{0, 0}, {0, 768}}, Case{{2048, 1200}, {1024, 0}},
                          Case{{1024, 300}, {512, 576}}, Case{{512, 1200}, {256, 0}}}) {
        const Vec2 gl = director().convertToGL(c.view);
        EXPECT_FLOAT_EQ(gl.x, c.gl.x) << c.view.x << "," << c.view.y;
        EXPECT_FLOAT_EQ(gl.y, c.gl.y) << c.view.x << "," << c.view.y;
        // Converting back must return the starting point, which ties the two directions to the
        // same scales.
        const Vec2 back = view.convertToView(gl);
        EXPECT_FLOAT_EQ(back.x, c.view.x);
        EXPECT_FLOAT_EQ(back.y, c.view.y);
    }
    // Without a view there is nothing to scale, and y is flipped within the default height: 768 -
    // 700 = 68.
    director().setOpenGLView(nullptr);
    EXPECT_EQ(director().convertToGL({10, 700}), (Vec2{10, 68}));
    director().setOpenGLView(&engine::GLView::shared());
}

TEST_F(DirectorTest, FirstSceneEntersAtOnceThroughBothHooks) {
    std::vector<std::string> events;
    // For the first scene there is no outgoing one, so the hook gets null there and has to cope
    // with it.
    director().setSceneSwitchHook([&](Scene* outgoing, Scene* incoming) {
        events.push_back(std::string("switch ") + (outgoing ? "old" : "none") + " " + incoming->className());
        EXPECT_FALSE(incoming->isRunning()) << "the hook sees the scene before it enters";
    });
    director().setSceneEnteredHook(
        [&](Scene* scene) { events.push_back(std::string("entered ") + scene->className()); });
    auto life = std::make_shared<Life>();
    director().runWithScene(probeScene("SplashActivity", life));

    // The switch hook comes before the scene enters and the entered hook follows, all within
    // runWithScene, with no frame stepped.
    EXPECT_EQ(events, (std::vector<std::string>{"switch none SplashActivity", "entered SplashActivity"}));
    EXPECT_EQ(life->enters, 1);
    EXPECT_STREQ(director().getRunningScene()->className(), "SplashActivity");
    EXPECT_EQ(lines(engine::EffectKind::Scene), (std::vector<std::string>{"scene SplashActivity"}));
}

TEST_F(DirectorTest, ReplacedSceneTakesOverAtTheNextStepAndTheOldOneGoesAfterIt) {
    auto oldLife = std::make_shared<Life>(), newLife = std::make_shared<Life>();
    director().runWithScene(probeScene("HelloWorld", oldLife));
    // Kept as a raw pointer for comparing identities while the scene is alive. The director owns
    // the scene and frees it during the frame below.
    Scene* old = director().getRunningScene();
    std::vector<std::pair<Scene*, Scene*>> hooks;
    director().setSceneSwitchHook(
        [&](Scene* outgoing, Scene* incoming) { hooks.emplace_back(outgoing, incoming); });
    clearEffects();

    // Replacing only parks the new scene as the next one. The hook is told at once, but entering,
    // the change of the running scene and the recorded scene line all wait for the next step.
    director().replaceScene(probeScene("selectbunch", newLife));
    Scene* incoming = director().getNextScene();
    // Stops the test here if the hook was not called, since the next check reads the first entry.
    ASSERT_EQ(hooks.size(), 1u);
    EXPECT_EQ(hooks[0], std::make_pair(old, incoming)) << "hook called at once";
    EXPECT_EQ(director().getRunningScene(), old);
    EXPECT_EQ(newLife->enters, 0);
    EXPECT_TRUE(lines(engine::EffectKind::Scene).empty());

    bool oldAliveDuringFrame = false;
    // The posted function runs in the middle of the frame, after the switch. That is the one
    // moment to see the old scene exited but not yet destroyed, and so the reason why code running
    // in that frame may still hold pointers into it.
    director().post([&] { oldAliveDuringFrame = !oldLife->destroyed && oldLife->exits == 1; });
    frames(1);
    EXPECT_TRUE(oldAliveDuringFrame) << "exited before the queue ran, freed only at the end of the frame";
    EXPECT_TRUE(oldLife->destroyed);
    EXPECT_EQ(director().getRunningScene(), incoming);
    EXPECT_EQ(director().getNextScene(), nullptr);
    EXPECT_EQ(newLife->enters, 1);
    EXPECT_EQ(lines(engine::EffectKind::Scene), (std::vector<std::string>{"scene selectbunch"}));
    // Null is accepted when nothing is pending and leaves no next scene behind.
    director().replaceScene(nullptr);
    EXPECT_EQ(director().getNextScene(), nullptr);
}

TEST_F(DirectorTest, LastReplaceBeforeTheStepWins) {
    director().runWithScene(coretest::namedScene("HelloWorld"));
    auto first = std::make_shared<Life>(), second = std::make_shared<Life>(),
         third = std::make_shared<Life>();
    int hookCalls = 0;
    director().setSceneSwitchHook([&](Scene*, Scene*) { ++hookCalls; });
    clearEffects();
    director().replaceScene(probeScene("Bunchscreen1", first));
    director().replaceScene(probeScene("Bunchscreen2", second));
    director().replaceScene(probeScene("Bunchscreen3", third));
    // The hook hears of each request, including the two that are overtaken, so a hook call does
    // not mean that the scene will ever enter.
    EXPECT_EQ(hookCalls, 3);
    EXPECT_FALSE(first->destroyed) << "dropped scenes are freed at the end of the frame";
    frames(1);
    EXPECT_TRUE(first->destroyed && second->destroyed);
    // The overtaken scenes are freed without having entered, so neither onEnter nor a scene line
    // may be expected for them.
    EXPECT_EQ(first->enters + second->enters, 0);
    EXPECT_EQ(third->enters, 1);
    EXPECT_EQ(lines(engine::EffectKind::Scene), (std::vector<std::string>{"scene Bunchscreen3"}));
}

// Fixes the order inside one step, which other code relies on: a posted function already sees the
// new scene, and timers see what the posted functions did.
TEST_F(DirectorTest, StepSwitchesThenRunsQueueThenTimersThenActions) {
    director().runWithScene(coretest::namedScene("A"));
    auto next = coretest::namedScene("B");
    std::vector<std::string> order;
    Node* node = next->addChild(std::make_unique<Node>());
    class Recording : public engine::Action {
    public:
        explicit Recording(std::vector<std::string>& order) : m_order(order) {}
        void step(float) override { m_order.push_back("action"); }
        // Done after its first step, so the action adds no entry in the second frame and the check
        // on the last entry there stays meaningful.
        bool isDone() const override { return true; }
        std::unique_ptr<Action> clone() const override { return std::make_unique<Recording>(m_order); }

    private:
        std::vector<std::string>& m_order;
    };
    // A delay of 0 makes the timer due in the first frame its node is running, here the same frame
    // as the switch.
    node->scheduleOnce(
        "t", [&](float) { order.push_back("timer"); }, 0);
    node->runAction(std::make_unique<Recording>(order));
    director().setSceneEnteredHook([&](Scene*) { order.push_back("switch"); });
    director().replaceScene(std::move(next));
    director().post([&] {
        order.push_back("queued");
        // Posting from inside a posted function goes to the next frame. If it ran in the same one,
        // a function that posts itself again would keep the step from ending.
        director().post([&] { order.push_back("posted while running"); });
    });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"switch", "queued", "timer", "action"}));
    frames(1);
    // Being last in the second frame also shows that the one-shot timer and the finished action
    // did not run again, since both would come after the queue.
    EXPECT_EQ(order.back(), "posted while running");
    EXPECT_EQ(director().getFrameCount(), 2u);
}

TEST_F(DirectorTest, PostIsSafeFromOtherThreads) {
    // A plain int is enough: the threads only post, and the counting happens on the test's own
    // thread after they are joined.
    int runs = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                director().post([&] { ++runs; });
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(runs, 0);
    frames(1);
    // 4 threads times 250 posts; a smaller number would mean that posts got lost when threads met
    // in the queue.
    EXPECT_EQ(runs, 1000);
}

// All bounded posts share one group and are ten more than a frame may run, so the first frame must
// stop at its share and the second finish the rest.
TEST_F(DirectorTest, BoundedPostsRunAfterThePlainOnesAFramesShareAtATime) {
    std::vector<int> order;
    const int extra = 10;
    for (int i = 0; i < static_cast<int>(Director::kBoundedPerFrame) + extra; ++i)
        director().postBounded(1, [&order, i] { order.push_back(i); });
    // Posted last but expected first, because the plain queue is emptied before the bounded one
    // gets its share.
    director().post([&] { order.push_back(-1); });
    frames(1);
    ASSERT_EQ(order.size(), Director::kBoundedPerFrame + 1);
    EXPECT_EQ(order.front(), -1);
    // Numbering starts at 0, so the last function of the first share carries kBoundedPerFrame - 1.
    EXPECT_EQ(order.back(), static_cast<int>(Director::kBoundedPerFrame) - 1);
    frames(1);
    EXPECT_EQ(order.size(), Director::kBoundedPerFrame + 1 + extra);
    // Skips the -1 in front; the rest must be in posting order across both frames.
    EXPECT_TRUE(std::is_sorted(order.begin() + 1, order.end()));
    EXPECT_TRUE(director().getBoundedQueue().empty());
}

TEST_F(DirectorTest, RunAtFrameEndKeepsOnlyWhatItsFrameThreadAsksForInAFrame) {
    std::vector<std::string> order;
    // No frame is running, so the request is refused with false and the function is not kept for a
    // later frame.
    EXPECT_FALSE(director().runAtFrameEnd([&] { order.push_back("outside"); }));
    director().runWithScene(coretest::namedScene("A"));
    director().getRunningScene()->schedule("t", [&](float) { order.push_back("timer"); });
    bool otherThreadKept = true;
    director().post([&] {
        EXPECT_TRUE(director().runAtFrameEnd([&] { order.push_back("end"); }));
        // A frame is running, but on another thread than this one, so the request is refused. The
        // join finishes the thread before its result is read and before the frame goes on.
        std::thread([&] {
            otherThreadKept = director().runAtFrameEnd([&] { order.push_back("other"); });
        }).join();
        order.push_back("posted");
    });
    frames(1);
    EXPECT_FALSE(otherThreadKept);
    // The frame-end function was asked for before the timer ran and still comes after it; neither
    // refused function shows up.
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "timer", "end"}));
    frames(1);
    EXPECT_EQ(order.back(), "timer") << "a frame-end function runs once";
}

TEST_F(DirectorTest, PauseHoldsTimersButNotSwitchesOrQueue) {
    director().runWithScene(coretest::namedScene("A"));
    director().pause();
    EXPECT_TRUE(director().isPaused());
    int ran = 0;
    director().post([&] { ++ran; });
    director().replaceScene(coretest::namedScene("B"));
    // The timer sits on the scene still pending. The switch happens despite the pause, so scene B
    // is running while its timer is held.
    director().getNextScene()->schedule("t", [&](float) { ++ran; });
    frames(3);
    // Only the posted function has run in these three frames. After the resume one frame adds the
    // one timer call, giving 2.
    EXPECT_EQ(ran, 1);
    EXPECT_STREQ(director().getRunningScene()->className(), "B");
    director().resume();
    frames(1);
    EXPECT_EQ(ran, 2);
}

TEST_F(DirectorTest, StoppedAnimationMakesStepDoNothing) {
    director().runWithScene(coretest::namedScene("A"));
    int ticks = 0;
    director().getRunningScene()->schedule("t", [&](float) { ++ticks; });
    director().stopAnimation();
    director().replaceScene(coretest::namedScene("B"));
    // A stopped step is skipped whole: no timers, no switch and no frame counted. This is stronger
    // than a pause, which still switches scenes and runs the queue.
    frames(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(director().getFrameCount(), 0u);
    EXPECT_STREQ(director().getRunningScene()->className(), "A");
    // The replacement requested while stopped was kept and takes effect in the first step after
    // the start.
    director().startAnimation();
    frames(1);
    EXPECT_STREQ(director().getRunningScene()->className(), "B");
}

TEST_F(DirectorTest, AnimationIntervalIsTheTimeStep) {
    director().runWithScene(coretest::namedScene("A"));
    director().setAnimationInterval(1.0 / 30);
    std::vector<std::uint64_t> fired;
    float seen = 0;
    director().getRunningScene()->schedule(
        "t",
        [&](float dt) {
            // The frame count goes up after the timers have run, so the frame in progress is the
            // count plus one.
            fired.push_back(director().getFrameCount() + 1);
            seen = dt;
        },
        1.0f);
    frames(60);
    // At 1/30 second a frame, one second is 30 frames. The callback gets the time since its last
    // call, about 1.0, and not the length of a frame.
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{30, 60}));
    EXPECT_NEAR(seen, 1.0f, 1e-5);
}

TEST_F(DirectorTest, UnusedTexturesGoAfterASceneSwitch) {
    auto& cache = director().getTextureCache();
    auto first = engine::Scene::create();
    first->addChild(engine::Sprite::create("only-in-first.png"));
    director().runWithScene(std::move(first));
    auto second = engine::Scene::create();
    second->addChild(engine::Sprite::create("in-second.png"));
    // Creating a sprite already puts its texture in the cache, so both count before the second
    // scene runs.
    EXPECT_EQ(cache.size(), 2u);
    director().replaceScene(std::move(second));
    frames(1);
    // With the first scene its sprite goes too, which leaves that texture without a user; the
    // cache drops it and keeps the one in use.
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(DirectorTest, GLDefaultValuesAreCounted) {
    director().setGLDefaultValues();
    engine::GLState::invalidateStateCache();
    engine::GLState::reloadDefaultShaders();
    engine::GLState::initPrimitives();
    const auto& counts = engine::GLState::counts();
    EXPECT_EQ(counts.setGLDefaultValues, 1);
    EXPECT_EQ(counts.invalidateStateCache, 1);
    EXPECT_EQ(counts.reloadDefaultShaders, 1);
    EXPECT_EQ(counts.initPrimitives, 1);
}

// Puts a node or scene in each place where the director can hold one (running, pending, removed
// but not yet freed, captured by a posted function) and checks that a reset lets go of them all.
TEST_F(DirectorTest, ResetDestroysEverythingAndStartsFresh) {
    auto running = std::make_shared<Life>(), pending = std::make_shared<Life>(),
         dropped = std::make_shared<Life>(), queued = std::make_shared<Life>();
    director().runWithScene(probeScene("A", running));
    Scene* scene = director().getRunningScene();
    scene->schedule(
        "t", [](float) {}, 1);
    scene->runAction(engine::MoveTo::create(1, {1, 1}));
    Node* doomed = scene->addChild(coretest::probe(dropped));
    // A removed node waits for the end of a frame to be freed. No frame follows here, so the reset
    // has to free it.
    doomed->removeFromParent();
    director().replaceScene(probeScene("B", pending));
    std::shared_ptr<coretest::ProbeNode> held = coretest::probe(queued);
    bool queueRan = false;
    director().post([held, &queueRan] { queueRan = true; });
    // From here the posted function holds the last reference, so the probe is destroyed exactly
    // when that function is thrown away.
    held.reset();
    director().setAnimationInterval(1.0 / 30);
    director().pause();

    Director::resetInstance();
    EXPECT_TRUE(running->destroyed && pending->destroyed && dropped->destroyed && queued->destroyed);
    EXPECT_EQ(running->exits, 1) << "the running scene exits before it goes";
    // Posted functions are discarded by a reset, not run.
    EXPECT_FALSE(queueRan);
    Director& fresh = Director::instance();
    EXPECT_EQ(fresh.getRunningScene(), nullptr);
    EXPECT_EQ(fresh.getFrameCount(), 0u);
    EXPECT_FALSE(fresh.isPaused());
    // The interval and the pause set above must not carry over to the new instance.
    EXPECT_DOUBLE_EQ(fresh.getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(fresh.getScheduler().size(), 0u);
    EXPECT_EQ(fresh.getActionManager().size(), 0u);
    fresh.setOpenGLView(&engine::GLView::shared());
}

TEST_F(DirectorTest, ExitHandlersMayUseTheDirectorDuringReset) {
    // Makes new work for the director while it is being taken down: a pending scene, a posted
    // function and a timer on a node added to the exiting parent. The reset must end with none of
    // it left in the new instance.
    class Stubborn : public Node {
    public:
        void onExit() override {
            Node::onExit();
            Director::instance().replaceScene(coretest::namedScene("Again"));
            Director::instance().post([] {});
            getParent()->addChild(std::make_unique<Node>())->schedule("t", [](float) {});
        }
    };
    director().runWithScene(coretest::namedScene("A"));
    director().getRunningScene()->addChild(std::make_unique<Stubborn>());
    Director::resetInstance();
    EXPECT_EQ(Director::instance().getRunningScene(), nullptr);
    EXPECT_EQ(Director::instance().getNextScene(), nullptr);
    Director::instance().setOpenGLView(&engine::GLView::shared());
}

} // namespace
