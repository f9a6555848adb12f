#pragma once
#include "engine/textures/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Textures by file name, found through the asset search paths. A missing file is logged once by
// name ("cannot load picture NAME") and served as the placeholder.
class TextureCache {
public:
    // Never null: the picture, or the placeholder.
    std::shared_ptr<Texture> addImage(const std::string& name);
    // Drops every cached texture; textures in use by sprites stay valid.
    void removeAllTextures();
    // Drops the textures no sprite uses any more (the director calls it after each scene switch).
    void removeUnusedTextures();
    std::size_t size() const { return m_textures.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> m_textures;
};

} // namespace engine
