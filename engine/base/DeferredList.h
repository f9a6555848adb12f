#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A list of entries (each with a public `bool removed`) that its own entries may change while it
// is being walked. Contract: a tick walks entries() as it stood at beginTick(); entries added
// during the tick wait aside and join at endTick(), so they are first visited next tick; a removed
// entry is only marked while ticking (it may be the one running), is skipped by the walk and every
// lookup here from then on, and is destroyed at the next compact() outside a tick. Outside a tick
// entries() holds every entry, and it never grows or moves during a tick.
template <class Entry> class DeferredList {
public:
    // Appends an entry: to entries() outside a tick, else to the entries that join at endTick().
    void add(Entry entry) { (m_ticking ? m_pending : m_entries).push_back(std::move(entry)); }

    // Starts a tick: from here until endTick() entries() neither grows nor moves.
    void beginTick() { m_ticking = true; }

    // Ends a tick: drops the removed entries and lets the ones added during it join.
    void endTick() {
        m_ticking = false;
        if (m_dirty || !m_pending.empty())
            compact();
    }

    // Marks an entry removed; it is freed by the next compact() outside a tick.
    void markRemoved(Entry& entry) {
        entry.removed = true;
        m_dirty = true;
    }

    // Frees removed entries and joins the pending ones; does nothing during a tick.
    void compact() {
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

    // First live entry, walked or pending, for which pred holds; nullptr when none.
    template <class Pred> Entry* findLive(Pred pred) {
        for (auto* list : {&m_entries, &m_pending}) {
            for (Entry& entry : *list) {
                if (!entry.removed && pred(entry))
                    return &entry;
            }
        }
        return nullptr;
    }

    // Marks every live entry for which pred holds, then compacts (outside a tick).
    template <class Pred> void removeIf(Pred pred) {
        for (auto* list : {&m_entries, &m_pending}) {
            for (Entry& entry : *list) {
                if (!entry.removed && pred(entry))
                    markRemoved(entry);
            }
        }
        compact();
    }

    // Number of live entries, walked or pending, for which pred holds.
    template <class Pred> std::size_t countLive(Pred pred) const {
        std::size_t count = 0;
        for (const auto* list : {&m_entries, &m_pending}) {
            for (const Entry& entry : *list) {
                if (!entry.removed && pred(entry))
                    ++count;
            }
        }
        return count;
    }

    // Number of live entries, walked or pending.
    std::size_t liveCount() const {
        return countLive([](const Entry&) { return true; });
    }

    // Removes everything: during a tick the walked entries are only marked, pending ones go at once.
    void clear() {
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

    // The entries a tick walks; a walk must skip those marked removed.
    std::vector<Entry>& entries() { return m_entries; }

private:
    std::vector<Entry> m_entries;
    std::vector<Entry> m_pending; // added during a tick; they join after it
    bool m_ticking = false;
    bool m_dirty = false; // some entry is marked removed
};

} // namespace engine
