#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Create.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Pictures fill the item's box: their origin at the item's origin, whatever anchor they came with.
Sprite* placePicture(MenuItemImage& item, std::unique_ptr<Sprite> sprite) {
    if (!sprite)
        return nullptr;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    sprite->setOpacity(item.getOpacity());
    return item.addChild(std::move(sprite));
}

} // namespace

std::unique_ptr<MenuItemImage> MenuItemImage::create(const std::string& normalPicture,
                                                     const std::string& selectedPicture, Callback callback) {
    auto item = engine::create<MenuItemImage>();
    item->setCallback(std::move(callback));
    item->setNormalImage(Sprite::create(normalPicture));
    if (!selectedPicture.empty())
        item->setSelectedImage(Sprite::create(selectedPicture));
    return item;
}

void MenuItemImage::setNormalImage(std::unique_ptr<Sprite> sprite) {
    if (m_normal)
        removeChild(m_normal);
    m_normal = placePicture(*this, std::move(sprite));
    setContentSize(m_normal ? m_normal->getContentSize() : Size{});
    updateShown();
}

void MenuItemImage::setSelectedImage(std::unique_ptr<Sprite> sprite) {
    if (m_selectedImage)
        removeChild(m_selectedImage);
    m_selectedImage = placePicture(*this, std::move(sprite));
    updateShown();
}

Sprite* MenuItemImage::getShownImage() const {
    if (isSelected() && m_selectedImage)
        return m_selectedImage;
    return m_normal;
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateShown();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateShown();
}

void MenuItemImage::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    if (m_normal)
        m_normal->setOpacity(opacity);
    if (m_selectedImage)
        m_selectedImage->setOpacity(opacity);
}

void MenuItemImage::updateShown() {
    Sprite* shown = getShownImage();
    if (m_normal)
        m_normal->setVisible(m_normal == shown);
    if (m_selectedImage)
        m_selectedImage->setVisible(m_selectedImage == shown);
}

} // namespace engine
