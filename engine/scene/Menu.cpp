#include "engine/scene/Menu.h"

#include "engine/director/Director.h"
#include "engine/director/Touch.h"
#include "engine/director/TouchDispatcher.h"
#include "engine/scene/MenuItem.h"

#include <algorithm>

namespace engine {

Menu::Menu() {
    setContentSize(Director::instance().getWinSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

Menu::~Menu() {
    if (m_dispatcher)
        m_dispatcher->removeMenu(this);
}

std::unique_ptr<Menu> Menu::create() {
    auto menu = std::make_unique<Menu>();
    menu->init();
    return menu;
}

std::unique_ptr<Menu> Menu::create(std::vector<std::unique_ptr<MenuItem>> items) {
    auto menu = create();
    for (auto& item : items) {
        if (item)
            menu->addItem(std::move(item));
    }
    return menu;
}

void Menu::onEnter() {
    // Registered on entering, so a menu that enters later is asked before earlier ones of its priority.
    Director::instance().getTouchDispatcher().addMenu(this);
    Node::onEnter();
}

void Menu::onExit() {
    Node::onExit();
    stopTracking();
    if (m_dispatcher)
        m_dispatcher->removeMenu(this);
}

bool Menu::isTakingTouches() const {
    return m_enabled && isRunning() && isVisibleInTree();
}

MenuItem* Menu::itemForTouch(const Touch& touch) const {
    const Vec2 local = convertToNodeSpace(touch.getLocation());
    const std::vector<Node*> children = getChildren();
    // Topmost first: the child drawn last wins where items overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local))
            return item;
    }
    return nullptr;
}

MenuItem* Menu::pressedItem() const {
    if (!m_selectedItem)
        return nullptr;
    // Compared as addresses only: the item may have been removed (and freed) while the finger was down.
    const std::vector<Node*> children = getChildren();
    auto found = std::find(children.begin(), children.end(), static_cast<Node*>(m_selectedItem));
    return found == children.end() ? nullptr : m_selectedItem;
}

void Menu::stopTracking() {
    if (MenuItem* item = pressedItem())
        item->unselected();
    m_selectedItem = nullptr;
    m_tracking = false;
}

bool Menu::touchBegan(Touch& touch) {
    if (m_tracking || !isTakingTouches())
        return false;
    MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    m_tracking = true;
    m_selectedItem = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch& touch) {
    if (!m_tracking)
        return;
    MenuItem* item = pressedItem();
    if (!item)
        return;
    // The pressed item shows as selected only while the finger is over it.
    const bool over = isTakingTouches() && itemForTouch(touch) == item;
    if (over && !item->isSelected())
        item->selected();
    else if (!over && item->isSelected())
        item->unselected();
}

void Menu::touchEnded(Touch& touch) {
    if (!m_tracking)
        return;
    MenuItem* item = pressedItem();
    const bool inside = item && isTakingTouches() && itemForTouch(touch) == item;
    stopTracking();
    // Last: the handler may remove this menu or replace the scene.
    if (inside)
        item->activate();
}

void Menu::touchCancelled(Touch& /*touch*/) {
    stopTracking();
}

} // namespace engine
