#include "engine/textures/DecodePool.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

bool DecodeJob::tryRun() {
    int expected = Queued;
    if (!m_state.compare_exchange_strong(expected, Running, std::memory_order_acq_rel))
        return false;
    run();
    {
        std::lock_guard lock(m_mutex);
        m_state.store(Done, std::memory_order_release);
    }
    m_finished.notify_all();
    return true;
}

void DecodeJob::finish() {
    if (tryRun())
        return;
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [this] {
        const int state = m_state.load(std::memory_order_acquire);
        return state == Done || state == Cancelled;
    });
}

void DecodeJob::cancel() {
    int expected = Queued;
    if (m_state.compare_exchange_strong(expected, Cancelled, std::memory_order_acq_rel)) {
        std::lock_guard lock(m_mutex);
        m_finished.notify_all();
    }
}

DecodePool::DecodePool(int threads) : m_threadCount(std::max(1, threads)) {
    // SDL shares one description per pixel format among all surfaces, behind a lock of its own. The
    // formats decoders give are made here, before any worker starts, and held, so that the surfaces of
    // every thread share descriptions made before them (and a thread sanitizer, blind to SDL's lock,
    // sees that order too).
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB24,
                          SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888}) {
        if (SDL_PixelFormat* held = SDL_AllocFormat(format))
            m_formats.push_back(held);
    }
}

DecodePool::~DecodePool() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
    for (SDL_PixelFormat* format : m_formats)
        SDL_FreeFormat(format);
}

namespace {

class ReleaseJob : public DecodeJob {
public:
    explicit ReleaseJob(std::vector<std::shared_ptr<void>> doomed) : m_doomed(std::move(doomed)) {}

protected:
    void run() override { m_doomed.clear(); }

private:
    std::vector<std::shared_ptr<void>> m_doomed;
};

} // namespace

void DecodePool::release(std::vector<std::shared_ptr<void>> doomed) {
    if (!doomed.empty())
        submit(std::make_shared<ReleaseJob>(std::move(doomed)));
}

int DecodePool::defaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 4);
}

void DecodePool::submit(std::shared_ptr<DecodeJob> job) {
    if (!job)
        return;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(job));
        if (m_threads.empty()) {
            for (int i = 0; i < m_threadCount; ++i)
                m_threads.emplace_back([this] { work(); });
        }
    }
    m_wake.notify_one();
}

void DecodePool::work() {
    for (;;) {
        std::shared_ptr<DecodeJob> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) {
                // SDL keeps the error text of each thread that set one until the thread says it is done.
                SDL_TLSCleanup();
                return;
            }
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        job->tryRun();
    }
}

} // namespace engine
