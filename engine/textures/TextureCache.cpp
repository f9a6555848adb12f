#include "engine/textures/TextureCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/textures/FontCache.h"

namespace engine {

TextureCache::TextureCache() : m_fonts(std::make_unique<FontCache>()) {}

TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::addImage(const std::string& name) {
    auto found = m_textures.find(name);
    if (found != m_textures.end())
        return found->second;

    std::shared_ptr<Texture> texture;
    const std::string path = name.empty() ? std::string() : FileUtils::instance().fullPathFor(name);
    if (!path.empty())
        texture = Texture::loadFile(path, name);
    if (!texture) {
        // Logged once per name for the director's lifetime, even when the cache is emptied in between.
        if (m_reported.insert(name).second)
            log("cannot load picture %s", name.c_str());
        texture = Texture::placeholder(name);
    }
    m_textures.emplace(name, texture);
    return texture;
}

void TextureCache::forEachTexture(const std::function<void(const Texture&)>& visit) const {
    for (const auto& [name, texture] : m_textures)
        visit(*texture);
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.use_count() == 1)
            it = m_textures.erase(it);
        else
            ++it;
    }
}

} // namespace engine
