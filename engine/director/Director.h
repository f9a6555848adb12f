#pragma once
#include "engine/base/Geometry.h"
#include "engine/director/BoundedQueue.h"
#include "engine/director/Touch.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ActionManager;
class GLView;
class Node;
class Scene;
class Scheduler;
class TextureCache;
class TouchDispatcher;

enum class Projection { TwoD, ThreeD };

// Runs scenes frame by frame. Headless and deterministic: time advances only by step(), one frame of
// exactly the frame interval. One per process (instance()); resetInstance() gives tests a fresh one.
class Director {
public:
    static Director& instance();
    // Drops every scene, timer, action, handler and cached texture and starts from defaults.
    static void resetInstance();

    ~Director();

    // The window size screens lay out in: the design size once set, else the frame size.
    Size getWinSize() const;
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view; }
    bool hasOpenGLView() const { return m_view != nullptr; }
    // View point (origin top left) to GL point (origin bottom left, each axis scaled design/frame).
    Vec2 convertToGL(Vec2 viewPoint) const;
    void setProjection(Projection projection) { m_projection = projection; }
    Projection getProjection() const { return m_projection; }
    void setDisplayStats(bool on) { m_displayStats = on; }
    bool isDisplayStats() const { return m_displayStats; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_interval; }
    // Restores the GL defaults of the current GL renderer, if any (counted in GLState::counts()).
    void setGLDefaultValues();

    // The frame loop: while stopped, step() does nothing.
    void startAnimation() { m_animating = true; }
    void stopAnimation() { m_animating = false; }
    bool isAnimating() const { return m_animating; }
    // Process-wide pause: timers and actions stand still; touches, menus and the back key go on.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // The first scene; it enters at once.
    void runWithScene(std::unique_ptr<Scene> scene);
    // Records the next scene; it takes over at the start of the next frame. The last request before
    // then wins; the outgoing scene is released only after the switch. Null is ignored.
    void replaceScene(std::unique_ptr<Scene> scene);
    Scene* getRunningScene() const { return m_running.get(); }
    // The scene recorded to take over next frame, or nullptr.
    Scene* getNextScene() const { return m_next.get(); }
    // Called as soon as a new scene is recorded (the first included) with the running and the new scene.
    void setSceneSwitchHook(std::function<void(Scene* outgoing, Scene* incoming)> hook) {
        m_switchHook = std::move(hook);
    }
    // Called after a new scene took over and entered (the driver prints `scene CLASS`).
    void setSceneEnteredHook(std::function<void(Scene* scene)> hook) { m_enteredHook = std::move(hook); }

    // One frame: scene switch, queued functions, timers, actions (unless paused), release of dropped nodes.
    void step();
    std::uint64_t getFrameCount() const { return m_frames; }
    // Thread-safe: fn runs on the frame-loop thread at the start of the next step().
    void post(std::function<void()> fn);
    // Thread-safe, for posters that may flood the frame loop (host callbacks): fn runs on the frame-loop
    // thread at the start of a coming step(), after the plain posts, in posting order, at most
    // kBoundedPerFrame in one frame. At most kBoundedCapacity wait; beyond that a post drops a waiting
    // function that a later one of the same group supersedes (BoundedQueue), so the last of each group runs.
    void postBounded(int group, std::function<void()> fn);
    static constexpr std::size_t kBoundedCapacity = 1024;
    static constexpr std::size_t kBoundedPerFrame = 256;
    const BoundedQueue& getBoundedQueue() const { return m_bounded; }
    // Called inside step() on its thread: fn runs at the end of this frame and true is returned. Anywhere
    // else nothing is kept and false is returned (the caller acts at once).
    bool runAtFrameEnd(std::function<void()> fn);

    // Front ends deliver input here (view coordinates).
    void dispatchTouchesBegan(const std::vector<TouchPoint>& points);
    void dispatchTouchesMoved(const std::vector<TouchPoint>& points);
    void dispatchTouchesEnded(const std::vector<TouchPoint>& points);
    void dispatchTouchesCancelled(const std::vector<TouchPoint>& points);
    void dispatchBackKey();

    // Takes a node that left the tree and frees it at the end of the frame.
    void releaseLater(std::unique_ptr<Node> node);

    Scheduler& getScheduler() { return *m_scheduler; }
    ActionManager& getActionManager() { return *m_actions; }
    TouchDispatcher& getTouchDispatcher() { return *m_touch; }
    TextureCache& getTextureCache() { return *m_textures; }

private:
    Director();
    void switchScene();
    void releaseDropped();
    void teardown();

    GLView* m_view = nullptr;
    Projection m_projection = Projection::ThreeD;
    bool m_displayStats = true;
    double m_interval = 1.0 / 60;
    bool m_animating = true;
    bool m_paused = false;
    std::uint64_t m_frames = 0;
    std::unique_ptr<Scene> m_running;
    std::unique_ptr<Scene> m_next;
    std::function<void(Scene*, Scene*)> m_switchHook;
    std::function<void(Scene*)> m_enteredHook;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actions;
    std::unique_ptr<TouchDispatcher> m_touch;
    std::unique_ptr<TextureCache> m_textures;
    std::vector<std::unique_ptr<Node>> m_dropped;
    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queue;
    // Functions posted and not yet taken: a frame takes the queue lock only when some wait. Changed
    // under the lock; a post that races with a frame runs on the frame after.
    std::atomic<std::size_t> m_posted{0};
    BoundedQueue m_bounded{kBoundedCapacity};
    // The thread inside step(), or no thread.
    std::atomic<std::thread::id> m_frameThread{};
    std::vector<std::function<void()>> m_frameEnd;
    bool m_tornDown = false;
};

} // namespace engine
