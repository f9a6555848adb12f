/*
 * Builds a button from the inside out: the image item, then its menu, then the menu's place in the
 * overlay.
 */
#include "shell/OverlayButton.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

OverlayButton addOverlayButton(engine::Layer& overlay, const char* picture, engine::Vec2 position, float sx,
                               float sy, engine::MenuItem::Callback handler, int z) {
    auto item = engine::MenuItemImage::create(picture, picture, std::move(handler));
    item->setScale(sx, sy);
    OverlayButton button;
    // Taken before the item moves into the menu. Both pointers in the result are non-owning, so
    // they must not be used once the overlay has let go of the menu.
    button.item = item.get();
    auto menu = engine::Menu::createWithItem(std::move(item));
    menu->setPosition(position);
    button.menu = overlay.addChild(std::move(menu), z);
    return button;
}
