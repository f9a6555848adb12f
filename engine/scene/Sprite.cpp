#include "engine/scene/Sprite.h"

#include "engine/director/Director.h"
#include "engine/scene/Canvas.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::create(const std::string& pictureFile) {
    auto sprite = std::make_unique<Sprite>();
    sprite->init();
    sprite->setPicture(pictureFile);
    return sprite;
}

void Sprite::setPicture(const std::string& pictureFile) {
    setTexture(Director::instance().getTextureCache().addImage(pictureFile));
    m_pictureName = pictureFile;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    m_texture = std::move(texture);
    if (m_texture) {
        m_pictureName = m_texture->name();
        setContentSize({static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height())});
    } else {
        m_pictureName.clear();
        setContentSize({0, 0});
    }
}

void Sprite::draw(Canvas& canvas, const Transform& world) {
    if (!m_texture || m_texture->width() == 0 || m_texture->height() == 0)
        return;
    const Rect source{{0, 0},
                      {static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height())}};
    canvas.drawTexture(*m_texture, source, getContentSize(), world, Tint{getColor(), getOpacity()});
}

bool Sprite::coversBoxOpaquely() const {
    // The whole picture is drawn over the box with the normal blend: opaque pixels at full opacity
    // replace what is beneath.
    return m_texture && m_texture->width() > 0 && m_texture->height() > 0 && getOpacity() == 255 &&
           getContentSize().width > 0 && getContentSize().height > 0 && m_texture->isOpaque();
}

} // namespace engine
