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
        bool started;
    };
    std::vector<Entry> m_entries;
    bool m_ticking = false;
};

} // namespace engine
