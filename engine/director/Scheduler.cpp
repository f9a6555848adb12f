#include "engine/director/Scheduler.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Slack in frames for the float rounding of intervals such as 0.1f or 2.8f.
constexpr double kFrameSlack = 1e-4;
} // namespace

std::int64_t Scheduler::framesFor(float seconds) const {
    if (seconds <= 0 || m_frameInterval <= 0)
        return 0;
    const double frames = std::ceil(static_cast<double>(seconds) / m_frameInterval - kFrameSlack);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(frames));
}

Scheduler::Entry* Scheduler::find(const Node* target, const std::string& key) {
    return m_list.findLive([&](const Entry& e) { return e.target == target && e.key == key; });
}

const Scheduler::Entry* Scheduler::find(const Node* target, const std::string& key) const {
    return const_cast<Scheduler*>(this)->find(target, key);
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> fn, float interval,
                         bool once) {
    if (!target || !fn || find(target, key))
        return;
    Entry entry{target, key, std::move(fn), framesFor(interval), 0, once, false};
    m_list.add(std::move(entry));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    Entry* entry = find(target, key);
    if (!entry)
        return;
    // Marked only: the entry may be the one running now; compact() drops it after the tick.
    m_list.markRemoved(*entry);
    m_list.compact();
}

void Scheduler::unscheduleAll(Node* target) {
    m_list.removeIf([target](const Entry& e) { return e.target == target; });
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::tick(float dt) {
    m_list.beginTick();
    // The list does not grow during the tick (new entries wait aside), so references stay valid.
    std::vector<Entry>& entries = m_list.entries();
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries[i];
        if (entry.removed || !entry.target->isRunning())
            continue;
        ++entry.framesElapsed;
        if (entry.framesElapsed < entry.intervalFrames)
            continue;
        const float elapsed = dt * static_cast<float>(entry.framesElapsed);
        entry.framesElapsed = 0;
        if (entry.once)
            m_list.markRemoved(entry);
        entry.fn(elapsed);
    }
    m_list.endTick();
}

std::size_t Scheduler::size() const {
    return m_list.liveCount();
}

void Scheduler::clear() {
    m_list.clear();
}

} // namespace engine
