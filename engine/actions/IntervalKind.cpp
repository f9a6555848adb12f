#include "engine/actions/IntervalKind.h"

#include "engine/actions/EaseBackOut.h"

#include <typeinfo>

namespace engine::detail {

IntervalKind intervalKindOf(const ActionInterval* action) {
    if (!action)
        return IntervalKind::Other;
    const std::type_info& type = typeid(*action);
    if (type == typeid(MoveTo))
        return IntervalKind::MoveTo;
    if (type == typeid(ScaleTo))
        return IntervalKind::ScaleTo;
    if (type == typeid(EaseBackOut))
        return IntervalKind::EaseBackOut;
    return IntervalKind::Other;
}

} // namespace engine::detail
