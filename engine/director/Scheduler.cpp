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
    for (auto* list : {&m_entries, &m_pending}) {
        for (Entry& entry : *list) {
            if (!entry.removed && entry.target == target && entry.key == key)
                return &entry;
        }
    }
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(const Node* target, const std::string& key) const {
    return const_cast<Scheduler*>(this)->find(target, key);
}

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> fn, float interval,
                         bool once) {
    if (!target || !fn || find(target, key))
        return;
    Entry entry{target, key, std::move(fn), framesFor(interval), 0, once, false};
    (m_ticking ? m_pending : m_entries).push_back(std::move(entry));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    Entry* entry = find(target, key);
    if (!entry)
        return;
    // Marked only: the entry may be the one running now; compact() drops it after the tick.
    entry->removed = true;
    m_dirty = true;
    compact();
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto* list : {&m_entries, &m_pending}) {
        for (Entry& entry : *list) {
            if (!entry.removed && entry.target == target) {
                entry.removed = true;
                m_dirty = true;
            }
        }
    }
    compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::tick(float dt) {
    m_ticking = true;
    // m_entries does not grow during the loop (new entries wait in m_pending), so references stay valid.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = m_entries[i];
        if (entry.removed || !entry.target->isRunning())
            continue;
        ++entry.framesElapsed;
        if (entry.framesElapsed < entry.intervalFrames)
            continue;
        const float elapsed = dt * static_cast<float>(entry.framesElapsed);
        entry.framesElapsed = 0;
        if (entry.once) {
            entry.removed = true;
            m_dirty = true;
        }
        entry.fn(elapsed);
    }
    m_ticking = false;
    if (m_dirty || !m_pending.empty())
        compact();
}

void Scheduler::compact() {
    if (m_ticking)
        return;
    if (m_dirty) {
        std::erase_if(m_entries, [](const Entry& entry) { return entry.removed; });
        m_dirty = false;
    }
    if (!m_pending.empty()) {
        for (Entry& entry : m_pending) {
            if (!entry.removed)
                m_entries.push_back(std::move(entry));
        }
        m_pending.clear();
    }
}

std::size_t Scheduler::size() const {
    std::size_t live = 0;
    for (const auto* list : {&m_entries, &m_pending})
        live += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](const Entry& e) { return !e.removed; }));
    return live;
}

void Scheduler::clear() {
    if (m_ticking) {
        for (Entry& entry : m_entries)
            entry.removed = true;
        m_pending.clear();
        m_dirty = true;
        return;
    }
    m_entries.clear();
    m_pending.clear();
    m_dirty = false;
}

} // namespace engine
