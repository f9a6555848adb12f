#include "engine/textures/TextureCache.h"

#include "engine/base/FastPaths.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textures/DecodePool.h"
#include "engine/textures/FontCache.h"
#include "engine/textures/PictureJob.h"

#include <algorithm>

namespace engine {

TextureCache::TextureCache()
    : m_pool(std::make_unique<DecodePool>(DecodePool::defaultThreads())),
      m_fonts(std::make_unique<FontCache>()) {}

TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::addImage(const std::string& name) {
    auto found = m_textures.find(name);
    if (found != m_textures.end())
        return found->second;

    const std::string path = name.empty() ? std::string() : FileUtils::instance().fullPathFor(name);
    std::shared_ptr<Texture> texture;
    bool decoded = false; // the file was decoded ahead, into a picture or not
    auto ahead = m_ahead.find(name);
    if (ahead != m_ahead.end()) {
        std::shared_ptr<PictureJob> job = std::move(ahead->second);
        m_ahead.erase(ahead);
        // The search paths may have changed since: only the same file counts.
        forgetAhead(job->serial());
        if (job->path() == path) {
            job->finish();
            decoded = true;
            texture = job->picture().toTexture(name);
            if (texture) {
                texture->setAheadSerial(job->serial());
                if (texture->surface())
                    listAhead({job->serial(), texture->surface(), texture->id()});
            }
        } else {
            job->cancel();
        }
    }
    // A broken file decoded ahead is not decoded again here.
    if (!decoded && !path.empty())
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

const std::vector<TextureCache::AheadPicture>& TextureCache::aheadPictures() const {
    for (auto it = m_decoding.begin(); it != m_decoding.end();) {
        PictureJob& job = **it;
        if (!job.isDone()) {
            ++it;
            continue;
        }
        if (job.picture())
            listAhead({job.serial(), job.picture().surface(), 0});
        it = m_decoding.erase(it);
    }
    return m_aheadList;
}

void TextureCache::listAhead(const AheadPicture& picture) const {
    auto at = std::lower_bound(m_aheadList.begin(), m_aheadList.end(), picture.serial,
                               [](const AheadPicture& p, std::uint64_t serial) { return p.serial < serial; });
    m_aheadList.insert(at, picture);
}

void TextureCache::forgetAhead(std::uint64_t serial) const {
    std::erase_if(m_decoding, [serial](const auto& job) { return job->serial() == serial; });
    std::erase_if(m_aheadList, [serial](const AheadPicture& p) { return p.serial == serial; });
}

void TextureCache::decodeAhead(const std::vector<std::string>& names) {
    if (!FastPaths::enabled())
        return;
    for (const std::string& name : names) {
        m_named[name] = m_namings++;
        if (name.empty() || m_textures.count(name) || m_ahead.count(name))
            continue;
        // A missing file is left to addImage(), which logs it in its place.
        std::string path = FileUtils::instance().fullPathFor(name);
        if (path.empty())
            continue;
        auto job = std::make_shared<PictureJob>(std::move(path), m_nextSerial++);
        m_pool->submit(job);
        m_decoding.push_back(job);
        m_ahead.emplace(name, std::move(job));
    }
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
    for (auto& [name, job] : m_ahead)
        job->cancel();
    m_ahead.clear();
    m_aheadList.clear();
    m_decoding.clear();
    m_named.clear();
    for (auto& [type, companion] : m_companions)
        companion->removeAll();
}

void TextureCache::removeUnusedTextures() {
    // Names asked for before the running scene began to be built were for scenes never entered (the
    // levels a page showed but the player did not open): only later ones are kept.
    const Scene* running = Director::instance().getRunningScene();
    const std::uint64_t since = running ? running->namingMark() : 0;
    std::unordered_set<std::string> kept;
    for (const auto& [name, mark] : m_named) {
        if (mark >= since)
            kept.insert(name);
    }
    m_named.clear();
    // The companions first: a particle description dropped now lets go of its picture before the
    // textures are looked at.
    for (auto& [type, companion] : m_companions)
        companion->removeUnused(kept);
    // What goes is freed on a worker: a scene switch drops many full-screen pictures at once.
    std::vector<std::shared_ptr<void>> doomed;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.use_count() == 1 && !kept.count(it->first)) {
            if (it->second->aheadSerial() != 0)
                forgetAhead(it->second->aheadSerial());
            doomed.push_back(std::move(it->second));
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_ahead.begin(); it != m_ahead.end();) {
        if (!kept.count(it->first)) {
            it->second->cancel();
            forgetAhead(it->second->serial());
            doomed.push_back(std::move(it->second));
            it = m_ahead.erase(it);
        } else {
            ++it;
        }
    }
    if (FastPaths::enabled())
        m_pool->release(std::move(doomed));
}

} // namespace engine
