#pragma once
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// A picture. Anchor (0.5, 0.5); content size from the picture file (64 x 64 for the missing-picture
// placeholder).
class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;
    const char* typeName() const override { return "Sprite"; }
    // Never null: a missing file is logged by name and shown as the placeholder.
    static std::unique_ptr<Sprite> create(const std::string& pictureFile);

    // Shows another picture file (frame animations use it); the content size follows the picture.
    void setPicture(const std::string& pictureFile);
    void setTexture(std::shared_ptr<Texture> texture);
    // The file name the sprite shows, as given.
    const std::string& getPictureName() const { return m_pictureName; }
    const std::shared_ptr<Texture>& getTexture() const { return m_texture; }

    void draw(Canvas& canvas, const Transform& world) override;
    bool coversBoxOpaquely() const override;

private:
    std::shared_ptr<Texture> m_texture;
    std::string m_pictureName;
};

} // namespace engine
