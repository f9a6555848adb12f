#pragma once
#include "engine/scene/Node.h"

#include <functional>

namespace engine {

// A tappable item of a menu: selected while pressed, activated when the touch ends on it.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    MenuItem(); // anchor (0.5, 0.5)
    const char* typeName() const override { return "MenuItem"; }

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    // Calls the handler with this item (when enabled). The handler may replace the scene or remove the item.
    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    // A disabled item takes no touch.
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // The touch area in the menu's space: the bounding box.
    Rect rect() const { return boundingBox(); }

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

} // namespace engine
