#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_PixelFormat;

namespace engine {

// Work decoded ahead of need (a picture, a particle description). Runs once: on a worker, or on the
// frame thread when it needs the result before a worker took the job. Its result is read only after
// finish() returned.
class DecodeJob {
public:
    virtual ~DecodeJob() = default;
    // Runs the job here unless it ran or runs elsewhere; returns once it is done (or was cancelled).
    void finish();
    // A job no longer needed is skipped if it has not started; one running goes on to its end.
    void cancel();
    bool isDone() const { return m_state.load(std::memory_order_acquire) == Done; }

protected:
    // The decoding itself; must not touch the frame thread's objects (no log, no texture cache).
    virtual void run() = 0;

private:
    friend class DecodePool;
    // Runs the job here if nobody took it yet; false when it was taken.
    bool tryRun();

    enum State { Queued, Running, Done, Cancelled };
    std::atomic<int> m_state{Queued};
    std::mutex m_mutex;
    std::condition_variable m_finished;
};

// Worker threads that run decode jobs in the order they were handed in. The threads start with the
// first job; the destructor lets them end their current job and joins them (queued jobs stay unrun and
// are run by whoever finishes them).
class DecodePool {
public:
    // `threads` workers, at least one.
    explicit DecodePool(int threads);
    ~DecodePool();
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;

    void submit(std::shared_ptr<DecodeJob> job);
    // Lets go of `doomed` on a worker, started after the jobs handed in before: what it owned last is freed
    // there (giving back big pixel buffers takes long).
    void release(std::vector<std::shared_ptr<void>> doomed);
    // A few workers, leaving a core to the frame thread.
    static int defaultThreads();

private:
    void work();

    int m_threadCount;
    std::vector<SDL_PixelFormat*> m_formats;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<DecodeJob>> m_queue;
    bool m_stopping = false;
};

} // namespace engine
