#pragma once
#include "engine/base/Geometry.h"
#include "engine/scene/MenuItem.h"

namespace engine {
class Layer;
class Menu;
class MenuItemImage;
} // namespace engine

// An overlay button: one image item, the same picture in both states, alone in its own menu.
struct OverlayButton {
    engine::MenuItemImage* item = nullptr;
    engine::Menu* menu = nullptr;
};

// Makes the button scaled (sx, sy), places its menu at `position` and adds the menu to the overlay.
OverlayButton addOverlayButton(engine::Layer& overlay, const char* picture, engine::Vec2 position, float sx,
                               float sy, engine::MenuItem::Callback handler);
