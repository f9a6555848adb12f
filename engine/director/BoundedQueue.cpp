/*
 * Keeps waiting functions in one deque in posting order, next to a count per group that tells
 * which group can spare one when the queue is full. Both change together under the mutex, and the
 * atomic size is refreshed before the lock is released. Callers run the functions they take after
 * the lock is gone.
 */
#include "engine/director/BoundedQueue.h"

#include <algorithm>

namespace engine {

// At least one, so a full queue is never empty and there is always an entry to drop.
BoundedQueue::BoundedQueue(std::size_t capacity) : m_capacity(std::max<std::size_t>(capacity, 1)) {}

void BoundedQueue::push(int group, std::function<void()> fn) {
    if (!fn)
        return;
    std::lock_guard lock(m_mutex);
    if (m_entries.size() >= m_capacity)
        dropOneSuperseded(group);
    m_entries.push_back({group, std::move(fn)});
    ++m_waiting[group];
    m_size.store(m_entries.size(), std::memory_order_release);
}

// With capacity 3 and A1, B1, A2 waiting, a push for C finds none of its own; A has two, so A1
// goes. A push for B would drop B1 instead.
void BoundedQueue::dropOneSuperseded(int incomingGroup) {
    int victim = incomingGroup;
    if (!m_waiting.contains(victim)) {
        // None of its own waits: the fullest group has an older function that a later one supersedes
        // (unless the capacity is below the number of groups: then simply the oldest goes).
        auto fullest = std::max_element(m_waiting.begin(), m_waiting.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
        victim = fullest->second > 1 ? fullest->first : m_entries.front().group;
    }
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [victim](const Entry& entry) { return entry.group == victim; });
    // A group leaves the map at zero, which is what makes the contains() test above mean "has one
    // waiting".
    if (--m_waiting[victim] == 0)
        m_waiting.erase(victim);
    m_entries.erase(found);
    ++m_dropped;
}

std::vector<std::function<void()>> BoundedQueue::take(std::size_t most) {
    std::vector<std::function<void()>> taken;
    std::lock_guard lock(m_mutex);
    const std::size_t count = std::min(most, m_entries.size());
    taken.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = m_entries.front();
        if (--m_waiting[entry.group] == 0)
            m_waiting.erase(entry.group);
        taken.push_back(std::move(entry.fn));
        m_entries.pop_front();
    }
    m_size.store(m_entries.size(), std::memory_order_release);
    return taken;
}

std::size_t BoundedQueue::dropped() const {
    std::lock_guard lock(m_mutex);
    return m_dropped;
}

void BoundedQueue::clear() {
    // Declared outside the locked block: the functions are destroyed after unlocking, so a
    // captured object's destructor may use this queue.
    std::deque<Entry> entries;
    {
        std::lock_guard lock(m_mutex);
        entries.swap(m_entries);
        m_waiting.clear();
        m_size.store(0, std::memory_order_release);
    }
}

} // namespace engine
