#pragma once
#include "engine/base/DeferredList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

// Named timers per target node. Time is counted in whole frames of the director's interval, so
// there is no drift: a 1.0 s timer at 1/60 s frames fires on frames 60, 120, ...; a once-timer of
// 2.8 s fires on the first frame whose time reaches 2.8 s. Only targets in the running tree tick.
// Re-entry: a timer may schedule or unschedule anything, including itself; timers added during a
// tick first tick on the next frame; removed ones are not called again.
class Scheduler {
public:
    void schedule(Node* target, const std::string& key, std::function<void(float)> fn, float interval,
                  bool once);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    // One frame of dt seconds (called by the director unless it is paused).
    void tick(float dt);
    std::size_t size() const;
    void clear();

private:
    struct Entry {
        Node* target;
        std::string key;
        std::function<void(float)> fn;
        std::int64_t intervalFrames; // 0: every frame
        std::int64_t framesElapsed;
        bool once;
        bool removed;
    };
    std::int64_t framesFor(float seconds) const;
    Entry* find(const Node* target, const std::string& key);
    const Entry* find(const Node* target, const std::string& key) const;
    DeferredList<Entry> m_list;
    double m_frameInterval = 1.0 / 60;
    friend class Director;
};

} // namespace engine
