#pragma once
#include "engine/scene/MenuItem.h"

#include <memory>
#include <string>

namespace engine {

class Sprite;

// A menu item showing its normal picture, or its selected picture while pressed.
// Its content size is the normal picture's. Both pictures are its children at (0, 0) with anchor
// (0, 0), so they fill the item's box and scale with it; only the shown one is visible.
class MenuItemImage : public MenuItem {
public:
    const char* typeName() const override { return "MenuItemImage"; }
    // Never null; missing pictures show as placeholders.
    static std::unique_ptr<MenuItemImage> create(const std::string& normalPicture,
                                                 const std::string& selectedPicture, Callback callback);

    // Replaces a picture (the old sprite is dropped at the end of the frame).
    void setNormalImage(std::unique_ptr<Sprite> sprite);
    void setSelectedImage(std::unique_ptr<Sprite> sprite);
    Sprite* getNormalImage() const { return m_normal; }
    Sprite* getSelectedImage() const { return m_selectedImage; }
    // The picture now shown: the selected one while pressed, else the normal one.
    Sprite* getShownImage() const;

    void selected() override;
    void unselected() override;
    void setOpacity(std::uint8_t opacity) override;

private:
    void updateShown();

    Sprite* m_normal = nullptr;
    Sprite* m_selectedImage = nullptr;
};

} // namespace engine
