#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/actions/RepeatForever.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

Action* ActionManager::addAction(std::unique_ptr<Action> action, Node* target) {
    if (!action || !target)
        return nullptr;
    Action* raw = action.get();
    raw->startWithTarget(target);
    Entry entry;
    entry.target = target;
    entry.action = std::move(action);
    entry.repeat = typeid(*raw) == typeid(RepeatForever);
    entry.clock =
        entry.repeat ? static_cast<RepeatForever*>(raw)->getInner() : dynamic_cast<ActionInterval*>(raw);
    entry.update = detail::knownUpdateOf(entry.clock);
    (m_ticking ? m_pending : m_entries).push_back(std::move(entry));
    return raw;
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    for (auto* list : {&m_entries, &m_pending}) {
        for (Entry& entry : *list) {
            if (!entry.removed && entry.action.get() == action) {
                // Marked only: the action may be the one stepping now; compact() frees it after the tick.
                entry.removed = true;
                m_dirty = true;
                compact();
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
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

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    std::size_t count = 0;
    for (const auto* list : {&m_entries, &m_pending}) {
        for (const Entry& entry : *list) {
            if (!entry.removed && entry.target == target)
                ++count;
        }
    }
    return count;
}

inline void ActionManager::stepKnown(Entry& entry, double dt) {
    float t;
    const bool done = entry.clock->advance(dt, t);
    entry.update(t);
    if (!done)
        return;
    if (entry.repeat) {
        static_cast<RepeatForever&>(*entry.action).restart();
        return;
    }
    entry.action->stop();
    entry.removed = true;
    m_dirty = true;
}

void ActionManager::tick(float dt) {
    m_ticking = true;
    const double seconds = dt; // converted once for all known kinds
    // m_entries does not grow or move during the loop (new actions wait in m_pending, removed ones are
    // only marked), so pointers into it stay valid.
    for (Entry *entry = m_entries.data(), *end = entry + m_entries.size(); entry != end; ++entry) {
        if (entry->removed || !entry->target->isRunning())
            continue;
        if (entry->update.known()) {
            stepKnown(*entry, seconds);
            continue;
        }
        entry->action->step(dt);
        if (!entry->removed && entry->action->isDone()) {
            entry->action->stop();
            entry->removed = true;
            m_dirty = true;
        }
    }
    m_ticking = false;
    if (m_dirty || !m_pending.empty())
        compact();
}

void ActionManager::compact() {
    if (m_ticking)
        return;
    if (m_dirty) {
        std::erase_if(m_entries, [](const Entry& entry) { return entry.removed; });
        std::erase_if(m_pending, [](const Entry& entry) { return entry.removed; });
        m_dirty = false;
    }
    if (!m_pending.empty()) {
        for (Entry& entry : m_pending)
            m_entries.push_back(std::move(entry));
        m_pending.clear();
    }
}

std::size_t ActionManager::size() const {
    std::size_t count = 0;
    for (const auto* list : {&m_entries, &m_pending})
        count += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](const Entry& e) { return !e.removed; }));
    return count;
}

void ActionManager::clear() {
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
