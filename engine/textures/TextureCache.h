#pragma once
#include "engine/textures/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class FontCache;

// Textures by file name, found through the asset search paths. A missing file is logged once by
// name ("cannot load picture NAME") and served as the placeholder.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Never null: the picture, or the placeholder.
    std::shared_ptr<Texture> addImage(const std::string& name);
    // Drops every cached texture; textures in use by sprites stay valid.
    void removeAllTextures();
    // Drops the textures no sprite uses any more (the director calls it after each scene switch).
    void removeUnusedTextures();
    std::size_t size() const { return m_textures.size(); }
    // Calls `visit` with every cached texture (a GL renderer uploads them again after a context loss).
    void forEachTexture(const std::function<void(const Texture&)>& visit) const;
    // The open fonts of the labels; they live as long as this cache (one director).
    FontCache& fonts() { return *m_fonts; }

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> m_textures;
    std::unordered_set<std::string> m_reported; // missing pictures already logged
    std::unique_ptr<FontCache> m_fonts;
};

} // namespace engine
