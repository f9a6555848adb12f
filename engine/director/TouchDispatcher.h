#pragma once
#include "engine/director/Touch.h"

#include <cstdint>
#include <map>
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
    void addMenu(Menu* menu);
    void removeMenu(Menu* menu);
    void addLayer(Layer* layer);
    void removeLayer(Layer* layer);
    void addKeypadLayer(Layer* layer);
    void removeKeypadLayer(Layer* layer);

    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);
    void backKey();
    void clear();

private:
    struct MenuEntry {
        Menu* menu;
        std::uint64_t order;
    };
    std::vector<MenuEntry> m_menus;
    std::vector<Layer*> m_layers;
    std::vector<Layer*> m_keypadLayers;
    std::map<int, Touch> m_touches;      // active touches by id
    std::map<int, Menu*> m_claimedBy;    // touch id -> menu that claimed it
    std::uint64_t m_nextOrder = 0;
};

} // namespace engine
