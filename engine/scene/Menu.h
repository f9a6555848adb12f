#pragma once
#include "engine/scene/Node.h"

#include <memory>
#include <vector>

namespace engine {

class MenuItem;
struct Touch;
class TouchDispatcher;

// Holds menu items and takes the touches that land on them before any layer does.
// Of menus of equal priority the one that entered the tree later is asked first. A menu that is
// disabled, invisible or under an invisible ancestor takes no touch; nor does a disabled or invisible item.
// Window-sized, anchor ignored for position, at (0, 0) until placed.
class Menu : public Node {
public:
    static constexpr int kDefaultPriority = -128;

    Menu();
    ~Menu() override;
    const char* typeName() const override { return "Menu"; }
    static std::unique_ptr<Menu> create();
    static std::unique_ptr<Menu> create(std::vector<std::unique_ptr<MenuItem>> items);
    template <class T> static std::unique_ptr<Menu> createWithItem(std::unique_ptr<T> item) {
        auto menu = create();
        menu->addItem(std::move(item));
        return menu;
    }

    // Adds an item as a child (order of adding = drawing order); returns it.
    template <class T> T* addItem(std::unique_ptr<T> item, int z = 0) { return addChild(std::move(item), z); }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // Lower priorities are asked first; set before the menu enters the tree.
    void setTouchPriority(int priority) { m_priority = priority; }
    int getTouchPriority() const { return m_priority; }

    // The touch protocol the dispatcher drives: began claims the touch when it lands on an item
    // (topmost first, edges included); the item shows as selected while the finger is over it and
    // is activated only when the touch ends on the item it began on.
    bool touchBegan(Touch& touch);
    void touchMoved(Touch& touch);
    void touchEnded(Touch& touch);
    void touchCancelled(Touch& touch);

    void onEnter() override;
    void onExit() override;

private:
    friend class TouchDispatcher;
    MenuItem* itemForTouch(const Touch& touch) const;
    // True when this menu takes touches at all: enabled, running and visible with every ancestor.
    bool isTakingTouches() const;
    // The item the tracked touch began on, when it is still one of this menu's children.
    MenuItem* pressedItem() const;
    void stopTracking();

    bool m_enabled = true;
    int m_priority = kDefaultPriority;
    MenuItem* m_selectedItem = nullptr; // the item the tracked touch began on
    bool m_tracking = false;
    TouchDispatcher* m_dispatcher = nullptr; // set while registered; cleared by the dispatcher
};

} // namespace engine
