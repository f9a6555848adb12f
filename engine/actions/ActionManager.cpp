#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/actions/RepeatForever.h"
#include "engine/scene/Node.h"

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
    m_list.add(std::move(entry));
    return raw;
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    Entry* entry = m_list.findLive([action](const Entry& e) { return e.action.get() == action; });
    if (!entry)
        return;
    // Marked only: the action may be the one stepping now; compact() frees it after the tick.
    m_list.markRemoved(*entry);
    m_list.compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    m_list.removeIf([target](const Entry& e) { return e.target == target; });
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return m_list.countLive([target](const Entry& e) { return e.target == target; });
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
    m_list.markRemoved(entry);
}

void ActionManager::tick(float dt) {
    m_list.beginTick();
    const double seconds = dt; // converted once for all known kinds
    // The list does not grow or move during the tick (new actions wait aside, removed ones are only
    // marked), so pointers into it stay valid.
    std::vector<Entry>& entries = m_list.entries();
    for (Entry *entry = entries.data(), *end = entry + entries.size(); entry != end; ++entry) {
        if (entry->removed || !entry->target->isRunning())
            continue;
        if (entry->update.known()) {
            stepKnown(*entry, seconds);
            continue;
        }
        entry->action->step(dt);
        if (!entry->removed && entry->action->isDone()) {
            entry->action->stop();
            m_list.markRemoved(*entry);
        }
    }
    m_list.endTick();
}

std::size_t ActionManager::size() const {
    return m_list.liveCount();
}

void ActionManager::clear() {
    m_list.clear();
}

} // namespace engine
