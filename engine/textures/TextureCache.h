#pragma once
#include "engine/textures/Texture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Surface;

namespace engine {

class DecodePool;
class FontCache;
class PictureJob;

// A cache of other decoded assets (particle descriptions) that lives beside the texture cache, shares
// its workers and its names kept ahead, and is emptied with it.
class CacheCompanion {
public:
    virtual ~CacheCompanion() = default;
    // Drops what nothing uses any more, except what is named in `keep`.
    virtual void removeUnused(const std::unordered_set<std::string>& keep) = 0;
    virtual void removeAll() = 0;
};

// Textures by file name, found through the asset search paths. A missing file is logged once by
// name ("cannot load picture NAME") and served as the placeholder.
//
// Decoding ahead: a screen names the pictures it and its coming overlays will need; they are decoded on
// worker threads while the frame thread goes on, and addImage() then takes the decoded pixels (or
// decodes a picture itself when no worker has started it). What addImage() returns, the order in which
// textures come to be and every log line stay what they are without decoding ahead.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Never null: the picture, or the placeholder.
    std::shared_ptr<Texture> addImage(const std::string& name);
    // Starts decoding the pictures not cached yet on the workers, in this order, and keeps them (used
    // or not) through the next scene switch, if the incoming scene began to be built before they were
    // named. Nothing while FastPaths are off.
    void decodeAhead(const std::vector<std::string>& names);
    // Drops every cached texture and every picture decoded ahead; textures in use by sprites stay valid.
    void removeAllTextures();
    // Drops the textures no sprite uses any more, but those named ahead since the last call and since the
    // running scene began to be built (the director calls it after each scene switch, when the incoming
    // scene has named what it needs; what the outgoing one named for scenes it did not enter goes).
    void removeUnusedTextures();
    // A stamp of the names asked for so far; a scene takes one when it begins to be built
    // (Scene::namingMark).
    std::uint64_t namingMark() const { return m_namings; }
    std::size_t size() const { return m_textures.size(); }
    // Calls `visit` with every cached texture (a GL renderer uploads them again after a context loss).
    void forEachTexture(const std::function<void(const Texture&)>& visit) const;
    // Pictures decoded ahead and not yet asked for.
    std::size_t aheadCount() const { return m_ahead.size(); }

    // Pixels decoded ahead that a renderer may upload before they are drawn: a finished decoding not yet
    // asked for, or a cached texture made of one.
    struct AheadPicture {
        std::uint64_t serial = 0;
        SDL_Surface* surface = nullptr; // owned by the cache; valid until the next frame thread call here
        std::uint64_t textureId = 0; // the texture made of them, 0 while none is
    };
    // Those pictures, in the order they were named (frame thread). Cheap when nothing changed: it looks
    // only at the decodings still running; the list is valid until the next frame thread call here.
    const std::vector<AheadPicture>& aheadPictures() const;
    // The open fonts of the labels; they live as long as this cache (one director).
    FontCache& fonts() { return *m_fonts; }

    // The workers that decode ahead.
    DecodePool& pool() { return *m_pool; }
    // Keeps a name of a companion's through the next scene switch, as decodeAhead() does for pictures.
    void keepAhead(const std::string& name) { m_named[name] = m_namings++; }
    // The companion of type T (default-constructible), made on first use; it lives as long as this cache.
    template <class T> T& companion() {
        std::unique_ptr<CacheCompanion>& slot = m_companions[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

private:
    // Lists a picture decoded ahead in serial order, or takes it off the list.
    void listAhead(const AheadPicture& picture) const;
    void forgetAhead(std::uint64_t serial) const;

    // Members go in reverse order: the companions first (they hold jobs of the pool), the pool last (its
    // destructor drops the jobs not started and joins the workers), after every job handle is gone.
    std::unique_ptr<DecodePool> m_pool;
    std::unordered_map<std::string, std::shared_ptr<Texture>> m_textures;
    std::unordered_map<std::string, std::shared_ptr<PictureJob>> m_ahead;
    // Named ahead since the last removeUnusedTextures(), with the naming mark of the latest naming.
    std::unordered_map<std::string, std::uint64_t> m_named;
    std::uint64_t m_namings = 0;                // never reset: marks stay comparable
    std::unordered_set<std::string> m_reported; // missing pictures already logged
    std::unique_ptr<FontCache> m_fonts;
    std::uint64_t m_nextSerial = 1;
    // What aheadPictures() gives (by serial), and the jobs handed to the workers not yet seen finished.
    mutable std::vector<AheadPicture> m_aheadList;
    mutable std::vector<std::shared_ptr<PictureJob>> m_decoding;
    std::unordered_map<std::type_index, std::unique_ptr<CacheCompanion>> m_companions;
};

} // namespace engine
