#include "engine/scene/MenuItem.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback)
        return;
    // A copy: the handler may replace this item's handler or remove the item while it runs.
    Callback callback = m_callback;
    callback(this);
}

} // namespace engine
