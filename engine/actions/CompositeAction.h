#pragma once
#include "engine/actions/Action.h"
#include "engine/actions/IntervalKind.h"

#include <memory>
#include <vector>

namespace engine {

// What a spawn and a sequence share: their parts (null parts dropped), each part's devirtualised update,
// and copies of the parts for clone(). The duration is the subclass's rule over the parts.
class CompositeAction : public ActionInterval {
public:
    using Parts = std::vector<std::unique_ptr<ActionInterval>>;

    // The parts as a list, for the variadic create() of a subclass.
    template <class... A> static Parts partsOf(std::unique_ptr<A>... actions) {
        Parts list;
        (list.push_back(std::move(actions)), ...);
        return list;
    }

protected:
    // Takes the parts by reference so that a subclass may read them for its duration in the same call.
    CompositeAction(float duration, Parts&& parts);
    // A fresh copy of every part, in order.
    Parts cloneParts() const;
    std::size_t partCount() const { return m_actions.size(); }
    ActionInterval& part(std::size_t i) { return *m_actions[i]; }
    void updatePart(std::size_t i, float t) { m_updates[i](t); }

private:
    Parts m_actions;
    std::vector<detail::KnownUpdate> m_updates; // update() of each part, devirtualised where known
};

} // namespace engine
