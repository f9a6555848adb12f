#pragma once
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps every running action once per frame (not while the director is paused).
// Re-entry: an action step may start or stop actions on any node or remove nodes; actions added
// during a tick first step on the next frame; stopped ones are not stepped again.
class ActionManager {
public:
    Action* addAction(std::unique_ptr<Action> action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void tick(float dt);
    std::size_t size() const;
    void clear();

private:
    struct Entry {
        Node* target;
        std::unique_ptr<Action> action;
        bool removed;
        bool repeat; // a live, exact RepeatForever: stepped without a virtual call and never done
        void remove() {
            removed = true;
            repeat = false;
        }
    };
    void compact();
    std::vector<Entry> m_entries;
    std::vector<Entry> m_pending; // added during a tick; they join after it
    bool m_ticking = false;
    bool m_dirty = false; // some entry is marked removed
};

} // namespace engine
