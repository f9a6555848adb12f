#pragma once
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace engine {

// Functions waiting for the frame loop from posters that may flood it (host callbacks). Thread-safe.
// At most `capacity` wait: a push to a full queue first drops one waiting function that a later one of
// the same group supersedes (the oldest of the new function's group, else the oldest of the group with
// the most waiting), so the last function of every group always stays and the rest keep their order.
class BoundedQueue {
public:
    explicit BoundedQueue(std::size_t capacity);

    void push(int group, std::function<void()> fn);
    // Removes and returns the oldest `most` functions, oldest first.
    std::vector<std::function<void()>> take(std::size_t most);
    // Lock-free; exact whenever no push runs at the same time.
    bool empty() const { return m_size.load(std::memory_order_acquire) == 0; }
    std::size_t size() const { return m_size.load(std::memory_order_acquire); }
    // Functions dropped as superseded since the queue was made.
    std::size_t dropped() const;
    void clear();

private:
    struct Entry {
        int group;
        std::function<void()> fn;
    };
    // Callers hold the lock.
    void dropOneSuperseded(int incomingGroup);

    const std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::deque<Entry> m_entries;
    std::map<int, std::size_t> m_waiting; // by group, only groups with functions waiting
    std::atomic<std::size_t> m_size{0};
    std::size_t m_dropped = 0;
};

} // namespace engine
