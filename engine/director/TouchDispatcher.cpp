/*
 * Routes touches in two stages: menus are asked one by one and the first to claim a touch gets its
 * later phases, while unclaimed touches are gathered and handed to the layers together. Two maps
 * keyed by touch id carry this from began to ended or cancelled. Callbacks may change the
 * registrations, so delivery loops walk a copy of the list and check each entry against the live
 * list before calling it. Handlers also point back to the dispatcher, and that pointer is set on
 * adding and cleared on removal.
 */
#include "engine/director/TouchDispatcher.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"

#include <algorithm>
#include <type_traits>

namespace engine {

namespace {

// The pointer type picks the compared field at compile time, since neither entry type has the
// field of the other and a plain if would not compile.
template <class List, class Pointer> auto findEntry(List& list, Pointer* handler) {
    return std::find_if(list.begin(), list.end(), [handler](const auto& entry) {
        if constexpr (std::is_same_v<Pointer, Menu>)
            return entry.menu == handler;
        else
            return entry.layer == handler;
    });
}

} // namespace

TouchDispatcher::~TouchDispatcher() {
    clear();
}

void TouchDispatcher::addMenu(Menu* menu) {
    if (!menu || findEntry(m_menus, menu) != m_menus.end())
        return;
    // The priority is stored in the entry, so a menu that changes it later keeps its place until
    // it is removed and added again.
    const int priority = menu->getTouchPriority();
    // Before every entry of the same priority: of equal priorities the later registration is asked first.
    auto at = std::find_if(m_menus.begin(), m_menus.end(),
                           [priority](const MenuEntry& entry) { return entry.priority >= priority; });
    // The list stays sorted with the lowest number first: adding a 0 to priorities -128, 0, 0 puts
    // it at index 1, ahead of both older zeros.
    m_menus.insert(at, MenuEntry{menu, m_nextOrder++, priority});
    menu->m_dispatcher = this;
}

void TouchDispatcher::removeMenu(Menu* menu) {
    auto found = findEntry(m_menus, menu);
    if (found == m_menus.end())
        return;
    // Copied before the erase, which makes the iterator invalid.
    const std::uint64_t order = found->order;
    m_menus.erase(found);
    // A menu added to another dispatcher in the meantime keeps its pointer to that one.
    if (menu->m_dispatcher == this)
        menu->m_dispatcher = nullptr;
    // Its touches stay taken: they reach no other handler until they end.
    for (auto& [id, claim] : m_claimedBy) {
        // The claim entry itself stays with a null menu, so followUp still finds it and drops the
        // touch rather than passing it to the layers.
        if (claim.menu == menu && claim.order == order)
            claim.menu = nullptr;
    }
}

void TouchDispatcher::addLayer(Layer* layer) {
    if (!layer || findEntry(m_layers, layer) != m_layers.end())
        return;
    m_layers.push_back(LayerEntry{layer, m_nextOrder++});
    layer->m_touchDispatcher = this;
}

void TouchDispatcher::removeLayer(Layer* layer) {
    auto found = findEntry(m_layers, layer);
    if (found == m_layers.end())
        return;
    // Layers hold no claims, so there is no touch state to clean up here.
    m_layers.erase(found);
    if (layer->m_touchDispatcher == this)
        layer->m_touchDispatcher = nullptr;
}

void TouchDispatcher::addKeypadLayer(Layer* layer) {
    if (!layer || findEntry(m_keypadLayers, layer) != m_keypadLayers.end())
        return;
    m_keypadLayers.push_back(LayerEntry{layer, m_nextOrder++});
    // This back pointer is separate from the touch one, so a layer can be in either list or in
    // both.
    layer->m_keypadDispatcher = this;
}

void TouchDispatcher::removeKeypadLayer(Layer* layer) {
    auto found = findEntry(m_keypadLayers, layer);
    if (found == m_keypadLayers.end())
        return;
    m_keypadLayers.erase(found);
    if (layer->m_keypadDispatcher == this)
        layer->m_keypadDispatcher = nullptr;
}

bool TouchDispatcher::isRegistered(const MenuEntry& entry) const {
    return std::any_of(m_menus.begin(), m_menus.end(), [&entry](const MenuEntry& current) {
        // A handler that was removed and added again has a new order number, so an entry copied
        // before that no longer matches.
        return current.menu == entry.menu && current.order == entry.order;
    });
}

bool TouchDispatcher::isRegistered(const std::vector<LayerEntry>& list, const LayerEntry& entry) {
    return std::any_of(list.begin(), list.end(), [&entry](const LayerEntry& current) {
        return current.layer == entry.layer && current.order == entry.order;
    });
}

std::optional<TouchDispatcher::MenuEntry> TouchDispatcher::offerToMenus(Touch& touch) {
    // A copy: a menu may register or unregister menus while it is asked.
    const std::vector<MenuEntry> menus = m_menus;
    for (const MenuEntry& entry : menus) {
        // The check must come first: an earlier menu's touchBegan may have removed or freed this
        // one, and its pointer must then not be used.
        if (isRegistered(entry) && entry.menu->touchBegan(touch))
            return entry;
    }
    return std::nullopt;
}

void TouchDispatcher::deliverToLayers(std::vector<Touch>& touches,
                                      void (Layer::*handler)(const std::vector<Touch*>&)) {
    if (touches.empty() || m_layers.empty())
        return;
    // The pointers lead into the caller's vector, so they hold only during this call, and what one
    // layer changes in a touch the next one sees.
    std::vector<Touch*> pointers;
    pointers.reserve(touches.size());
    for (Touch& touch : touches)
        pointers.push_back(&touch);
    const std::vector<LayerEntry> layers = m_layers;
    for (const LayerEntry& entry : layers) {
        if (isRegistered(m_layers, entry))
            (entry.layer->*handler)(pointers);
    }
}

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& points) {
    std::vector<Touch> unclaimed;
    for (const TouchPoint& point : points) {
        // A second began for a finger still down: its old touch ends as cancelled for the menu holding it.
        auto held = m_claimedBy.find(point.id);
        if (held != m_claimedBy.end()) {
            // The claim and the touch are copied and the claim is erased before the callback, so a
            // handler that re-enters finds the old claim already gone.
            const MenuEntry claim = held->second;
            Touch old = m_touches[point.id];
            m_claimedBy.erase(held);
            if (claim.menu && isRegistered(claim))
                claim.menu->touchCancelled(old);
        }
        // A began has no earlier position, so both locations are the same.
        Touch touch{point.id, point.view, point.view};
        m_touches[point.id] = touch;
        // A menu that claims the touch but unregisters itself while being asked still takes it:
        // later phases find the claim, fail the registration check and reach nobody.
        if (std::optional<MenuEntry> claim = offerToMenus(touch))
            m_claimedBy[point.id] = *claim;
        else
            unclaimed.push_back(touch);
    }
    deliverToLayers(unclaimed, &Layer::onTouchesBegan);
}

// Shared path of the three later phases. It updates or ends the stored touch, then sends it to the
// claiming menu or sets it aside for the layers.
void TouchDispatcher::followUp(const std::vector<TouchPoint>& points, Phase phase) {
    std::vector<Touch> unclaimed;
    for (const TouchPoint& point : points) {
        Touch touch{point.id, point.view, point.view};
        auto known = m_touches.find(point.id);
        if (known != m_touches.end()) {
            // The last stored position becomes the previous one: began at x 10, moved to 14, then
            // to 20 reports 14 as previous on the last move. For an unknown id both positions stay
            // equal.
            touch.previousViewLocation = known->second.viewLocation;
            if (phase == Phase::Moved)
                known->second = touch;
            else
                m_touches.erase(known);
        }
        auto held = m_claimedBy.find(point.id);
        if (held == m_claimedBy.end()) {
            unclaimed.push_back(touch);
            continue;
        }
        // Copied because the erase below frees the map entry, and because the menu may change the
        // claims while it runs.
        const MenuEntry claim = held->second;
        if (phase != Phase::Moved)
            m_claimedBy.erase(held);
        // The touch was claimed, so it is dropped here and does not fall through to the layers.
        if (!claim.menu || !isRegistered(claim))
            continue;
        if (phase == Phase::Moved)
            claim.menu->touchMoved(touch);
        else if (phase == Phase::Ended)
            claim.menu->touchEnded(touch);
        else
            claim.menu->touchCancelled(touch);
    }
    // Layers hear of the batch only after the menus have handled their touches.
    if (phase == Phase::Moved)
        deliverToLayers(unclaimed, &Layer::onTouchesMoved);
    else if (phase == Phase::Ended)
        deliverToLayers(unclaimed, &Layer::onTouchesEnded);
    else
        deliverToLayers(unclaimed, &Layer::onTouchesCancelled);
}

void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& points) {
    followUp(points, Phase::Moved);
}

void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& points) {
    followUp(points, Phase::Ended);
}

void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& points) {
    followUp(points, Phase::Cancelled);
}

void TouchDispatcher::backKey() {
    const std::vector<LayerEntry> layers = m_keypadLayers;
    for (const LayerEntry& entry : layers) {
        if (isRegistered(m_keypadLayers, entry))
            entry.layer->onBackKey();
    }
}

void TouchDispatcher::clear() {
    // Back pointers are cut while the lists still name the handlers. The order counter is not
    // reset, so entries copied by a delivery loop that is still running cannot match later
    // registrations.
    for (const MenuEntry& entry : m_menus) {
        if (entry.menu->m_dispatcher == this)
            entry.menu->m_dispatcher = nullptr;
    }
    for (const LayerEntry& entry : m_layers) {
        if (entry.layer->m_touchDispatcher == this)
            entry.layer->m_touchDispatcher = nullptr;
    }
    for (const LayerEntry& entry : m_keypadLayers) {
        if (entry.layer->m_keypadDispatcher == this)
            entry.layer->m_keypadDispatcher = nullptr;
    }
    m_menus.clear();
    m_layers.clear();
    m_keypadLayers.clear();
    m_touches.clear();
    m_claimedBy.clear();
}

} // namespace engine
