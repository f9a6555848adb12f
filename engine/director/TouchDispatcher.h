#pragma once
#include "engine/director/Touch.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace engine {

class Layer;
class Menu;

// Delivers touches: first to menus (targeted, by priority; equal priority: the one registered
// later first), each keeping the touch it claims; then the touches no menu took go, all in one call,
// to every layer whose touch switch is on, in the order they registered. The back key goes to every
// registered keypad layer in the order they registered. Re-entry: handlers may register, unregister
// or free handlers; each handler is called only while still registered.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    ~TouchDispatcher(); // forgets every handler, so none calls back into a dispatcher that is gone
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Registering twice keeps the first registration; removing what is not registered does nothing.
    void addMenu(Menu* menu);
    void removeMenu(Menu* menu);
    void addLayer(Layer* layer);
    void removeLayer(Layer* layer);
    void addKeypadLayer(Layer* layer);
    void removeKeypadLayer(Layer* layer);

    // Moved, ended and cancelled touches whose began was never seen go to the layers only.
    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);
    void backKey();
    // Forgets every handler and every touch.
    void clear();

private:
    // A registration; the order tells a handler apart from a later one at the same address.
    struct MenuEntry {
        Menu* menu;
        std::uint64_t order;
        int priority;
    };
    struct LayerEntry {
        Layer* layer;
        std::uint64_t order;
    };
    enum class Phase { Moved, Ended, Cancelled };

    bool isRegistered(const MenuEntry& entry) const;
    static bool isRegistered(const std::vector<LayerEntry>& list, const LayerEntry& entry);
    // Asks the menus in order; the registration of the one that claims the touch, if any.
    std::optional<MenuEntry> offerToMenus(Touch& touch);
    void followUp(const std::vector<TouchPoint>& points, Phase phase);
    void deliverToLayers(std::vector<Touch>& touches, void (Layer::*handler)(const std::vector<Touch*>&));

    std::vector<MenuEntry> m_menus; // asking order: priority, then the later registration first
    std::vector<LayerEntry> m_layers;
    std::vector<LayerEntry> m_keypadLayers;
    std::map<int, Touch> m_touches;       // active touches by id
    std::map<int, MenuEntry> m_claimedBy; // touch id -> menu that claimed it (menu null once it left)
    std::uint64_t m_nextOrder = 0;
};

} // namespace engine
