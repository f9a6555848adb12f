/*
 * Owns the running and the pending scene and drives them one frame per step(). Scene changes,
 * posted functions and node releases are parked in members and picked up at fixed points of the
 * frame, so game code never has an object freed while it is still running in it. Other threads
 * reach the loop through the two post functions; the remaining state has no lock. Teardown drains
 * the same queues repeatedly until game code stops refilling them.
 */
#include "engine/director/Director.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Effects.h"
#include "engine/director/GLView.h"
#include "engine/director/LiveDirector.h"
#include "engine/director/Scheduler.h"
#include "engine/director/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/textures/TextureCache.h"

namespace engine {

namespace {
// Owned by hand rather than by a static unique_ptr: a director alive at exit is left to the process,
// since its nodes' destructors could reach singletons that static destruction has already taken.
// While a director tears down, g_live still points to it, so exit handlers and node destructors reach it.
// Host threads may make the first call before the frame loop exists: creation happens once, under a lock.
std::atomic<Director*> g_live{nullptr};
std::mutex g_creation;

void emitSceneLine(const Scene& scene) {
    EffectRecord record;
    record.kind = EffectKind::Scene;
    record.text = scene.className();
    Effects::emit(record);
}
} // namespace

Director* detail::liveDirector() {
    return g_live.load(std::memory_order_acquire);
}

// The acquire load pairs with the release store, so a thread that skips the lock sees a fully
// built director. The second check under the lock stops two first callers from each creating one.
Director& Director::instance() {
    if (Director* live = g_live.load(std::memory_order_acquire))
        return *live;
    std::lock_guard lock(g_creation);
    Director* live = g_live.load(std::memory_order_relaxed);
    if (!live) {
        live = new Director;
        g_live.store(live, std::memory_order_release);
    }
    return *live;
}

// The creation lock is held throughout. Calls to instance() during teardown don't need it, because
// g_live is still set and they return early; clearing the pointer before teardown would make them
// block on this same mutex.
void Director::resetInstance() {
    std::lock_guard lock(g_creation);
    Director* live = g_live.load(std::memory_order_acquire);
    if (!live)
        return;
    std::unique_ptr<Director> old(live);
    old->teardown();
    g_live.store(nullptr, std::memory_order_release);
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()), m_actions(std::make_unique<ActionManager>()),
      m_touch(std::make_unique<TouchDispatcher>()), m_textures(std::make_unique<TextureCache>()) {}

// After resetInstance() the flag is set and nothing is left to do. Otherwise this director is made
// the live one for the length of its own teardown, then the earlier pointer is put back.
Director::~Director() {
    if (!m_tornDown) {
        Director* previous = g_live.exchange(this);
        teardown();
        g_live.store(previous == this ? nullptr : previous);
    }
}

void Director::teardown() {
    m_tornDown = true;
    // Exit handlers and destructors are game code and may post, replace or drop more; go on until all is
    // gone.
    for (int round = 0; round < 8; ++round) {
        if (m_running && m_running->isRunning())
            m_running->onExit();
        // Moved into locals so that code run by the destructors finds the members already empty,
        // and anything it adds is seen by the check at the end of the round.
        std::unique_ptr<Scene> next = std::move(m_next);
        std::unique_ptr<Scene> running = std::move(m_running);
        std::vector<std::function<void()>> queue;
        {
            std::lock_guard lock(m_queueMutex);
            queue.swap(m_queue);
            m_posted.fetch_sub(queue.size(), std::memory_order_relaxed);
        }
        auto switchHook = std::move(m_switchHook);
        auto enteredHook = std::move(m_enteredHook);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        m_switchHook = nullptr;
        m_enteredHook = nullptr;
        next.reset();
        running.reset();
        queue.clear();
        m_bounded.clear();
        m_frameEnd.clear();
        releaseDropped();
        std::lock_guard lock(m_queueMutex);
        if (!m_running && !m_next && m_dropped.empty() && m_queue.empty() && !m_switchHook && !m_enteredHook)
            break;
    }
    // Last, so that exit handlers and node destructors above could still use these managers.
    m_scheduler->clear();
    m_actions->clear();
    m_touch->clear();
    m_textures->removeAllTextures();
}

Size Director::getWinSize() const {
    if (!m_view)
        return {1024, 768};
    return m_view->getDesignResolutionSize();
}

// The view is borrowed: the director never deletes it.
void Director::setOpenGLView(GLView* view) {
    m_view = view;
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    if (m_view)
        return m_view->convertToGL(viewPoint);
    // Without a view only the y axis flips: y 100 becomes 768 - 100 = 668.
    return {viewPoint.x, getWinSize().height - viewPoint.y};
}

// Zero and negative intervals are ignored. The scheduler keeps its own copy, which must change
// together with this one.
void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0)
        return;
    m_interval = seconds;
    m_scheduler->m_frameInterval = seconds;
}

void Director::setGLDefaultValues() {
    GLState::setDefaultValues();
}

// If a scene is already running this becomes an ordinary replacement and waits for the next frame.
// The scene is stored before the hook and onEnter() run, so both can find it through
// getRunningScene().
void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene)
        return;
    if (m_running) {
        replaceScene(std::move(scene));
        return;
    }
    Scene* incoming = scene.get();
    m_running = std::move(scene);
    // Called through a copy, since the hook may set a new hook while it runs.
    if (auto hook = m_switchHook)
        hook(nullptr, incoming);
    m_running->onEnter();
    emitSceneLine(*m_running);
    if (auto hook = m_enteredHook)
        hook(m_running.get());
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    if (!scene)
        return;
    // A pending scene that is overtaken was never entered by the director; it is only queued for
    // release.
    if (m_next)
        releaseLater(std::move(m_next));
    m_next = std::move(scene);
    if (auto hook = m_switchHook)
        hook(m_running.get(), m_next.get());
}

// Needs a pending scene; step() checks for one. m_next is emptied first, so a replaceScene() made
// from onExit() or onEnter() is kept for the following frame. The outgoing scene is still the
// running one during its onExit().
void Director::switchScene() {
    std::unique_ptr<Scene> incoming = std::move(m_next);
    if (m_running && m_running->isRunning())
        m_running->onExit();
    std::unique_ptr<Scene> outgoing = std::move(m_running);
    m_running = std::move(incoming);
    m_running->onEnter();
    emitSceneLine(*m_running);
    if (auto hook = m_enteredHook)
        hook(m_running.get());
    // Freed at the end of this frame, after everything that may still hold on to it has run.
    releaseLater(std::move(outgoing));
}

void Director::step() {
    if (!m_animating)
        return;
    // Relaxed order is enough: runAtFrameEnd() can only match an id that its own thread stored.
    m_frameThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    // Remembered here because m_next is empty after the switch, while the texture cleanup below
    // still has to know.
    const bool switching = m_next != nullptr;
    if (switching)
        switchScene();

    if (m_posted.load(std::memory_order_acquire) != 0) {
        // Swapped out so the functions run without the lock. They may post again, and those posts
        // wait for the next frame.
        std::vector<std::function<void()>> queue;
        {
            std::lock_guard lock(m_queueMutex);
            queue.swap(m_queue);
            m_posted.fetch_sub(queue.size(), std::memory_order_relaxed);
        }
        for (auto& fn : queue)
            fn();
    }
    if (!m_bounded.empty()) {
        // A backlog is spread over frames: 600 waiting functions run as 256, 256 and 88.
        for (auto& fn : m_bounded.take(kBoundedPerFrame))
            fn();
    }

    if (!m_paused) {
        const float dt = static_cast<float>(m_interval);
        m_scheduler->tick(dt);
        m_actions->tick(dt);
    }
    // Comes before the texture cleanup, so the outgoing scene has let go of what it held by then.
    if (!m_dropped.empty())
        releaseDropped();
    if (switching)
        m_textures->removeUnusedTextures();
    // Cleared before the frame-end functions run: if one of them calls runAtFrameEnd(), it gets
    // false and acts at once.
    m_frameThread.store(std::thread::id(), std::memory_order_relaxed);
    std::vector<std::function<void()>> frameEnd;
    frameEnd.swap(m_frameEnd);
    for (auto& fn : frameEnd)
        fn();
    ++m_frames;
}

void Director::postBounded(int group, std::function<void()> fn) {
    m_bounded.push(group, std::move(fn));
}

bool Director::runAtFrameEnd(std::function<void()> fn) {
    if (!fn || m_frameThread.load(std::memory_order_relaxed) != std::this_thread::get_id())
        return false;
    m_frameEnd.push_back(std::move(fn));
    return true;
}

void Director::post(std::function<void()> fn) {
    if (!fn)
        return;
    std::lock_guard lock(m_queueMutex);
    m_queue.push_back(std::move(fn));
    // Counted under the lock, so a frame that swaps the queue subtracts exactly the functions it
    // took.
    m_posted.fetch_add(1, std::memory_order_release);
}

// Input is passed on within the call, with no check of the paused or stopped state.
void Director::dispatchTouchesBegan(const std::vector<TouchPoint>& points) {
    m_touch->touchesBegan(points);
}

void Director::dispatchTouchesMoved(const std::vector<TouchPoint>& points) {
    m_touch->touchesMoved(points);
}

void Director::dispatchTouchesEnded(const std::vector<TouchPoint>& points) {
    m_touch->touchesEnded(points);
}

void Director::dispatchTouchesCancelled(const std::vector<TouchPoint>& points) {
    m_touch->touchesCancelled(points);
}

void Director::dispatchBackKey() {
    m_touch->backKey();
}

// The node exits now, if it is running, but its memory stays valid until releaseDropped().
void Director::releaseLater(std::unique_ptr<Node> node) {
    if (!node)
        return;
    if (node->isRunning())
        node->onExit();
    m_dropped.push_back(std::move(node));
}

void Director::releaseDropped() {
    // Destructors may drop further nodes; keep going until none is left.
    while (!m_dropped.empty()) {
        // Swapped into a local so that a destructor calling releaseLater() appends to m_dropped
        // and not to the vector being cleared.
        std::vector<std::unique_ptr<Node>> dropped;
        dropped.swap(m_dropped);
        dropped.clear();
    }
}

} // namespace engine
