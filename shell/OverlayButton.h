#pragma once
#include "engine/base/Geometry.h"
#include "engine/scene/MenuItem.h"

namespace engine {
class Layer;
class Menu;
class MenuItemImage;
} // namespace engine

// An overlay button (the level's own pause and hint buttons are made alike): one image item, the same
// picture in both states, alone in its own menu.
struct OverlayButton {
    engine::MenuItemImage* item = nullptr;
    engine::Menu* menu = nullptr;
};

// Makes the button scaled (sx, sy), places its menu at `position` and adds the menu to the layer at `z`.
OverlayButton addOverlayButton(engine::Layer& overlay, const char* picture, engine::Vec2 position, float sx,
                               float sy, engine::MenuItem::Callback handler, int z = 0);
