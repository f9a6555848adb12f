#include "engine/base/NotificationCenter.h"

#include "engine/base/Effects.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    // Never destroyed: a host thread may still be inside a frame while the process exits.
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

int NotificationCenter::addObserver(const std::string& name, std::function<void()> callback) {
    const int id = m_nextId++;
    m_entries.push_back({id, name, std::move(callback)});
    return id;
}

void NotificationCenter::removeObserver(int id) {
    std::erase_if(m_entries, [id](const Entry& entry) { return entry.id == id; });
}

void NotificationCenter::postNotification(const std::string& name) {
    EffectRecord record;
    record.kind = EffectKind::Notify;
    record.text = name;
    Effects::emit(record);

    std::vector<int> ids;
    for (const Entry& entry : m_entries) {
        if (entry.name == name)
            ids.push_back(entry.id);
    }
    for (int id : ids) {
        auto it =
            std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == m_entries.end() || !it->callback)
            continue;
        // A copy: the observer may remove itself while it runs.
        std::function<void()> callback = it->callback;
        callback();
    }
}

void NotificationCenter::reset() {
    // Ids keep counting so that a stale id never removes a newer observer.
    m_entries.clear();
}

} // namespace engine
