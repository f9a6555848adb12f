#pragma once
#include "engine/actions/IntervalKind.h"
#include "engine/base/DeferredList.h"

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
        Node* target = nullptr;
        std::unique_ptr<Action> action;
        // For a known update: the action whose clock runs (the action itself, or what an exact
        // RepeatForever repeats) and how to update it. Known kinds never override step() or isDone().
        ActionInterval* clock = nullptr;
        detail::KnownUpdate update;
        bool repeat = false; // clock is the inner action of an exact RepeatForever
        bool removed = false;
    };
    // One frame of an entry of a known kind, without a virtual call.
    void stepKnown(Entry& entry, double dt);
    DeferredList<Entry> m_list;
};

} // namespace engine
