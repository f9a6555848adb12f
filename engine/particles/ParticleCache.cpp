/*
 * Turns a particle file name into a shared description, reading and parsing the file only when the
 * kept copy no longer matches. Each request resolves the path and loads the bytes, then tries a
 * pending read-ahead, then the stored entry, and parses anew only if neither holds the same path
 * and bytes. The read-ahead runs on the texture cache's pool, while the picture is chosen here in
 * complete(). Entries are keyed by the name as requested, and failures are stored next to
 * successes.
 */
#include "engine/particles/ParticleCache.h"

#include "engine/base/FastPaths.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleRead.h"
#include "engine/particles/ParticleTexture.h"

namespace engine {

ParticleCache::ParticleCache() = default;

ParticleCache::~ParticleCache() {
    removeAll();
}

ParticleCache& ParticleCache::current() {
    return Director::instance().getTextureCache().companion<ParticleCache>();
}

std::shared_ptr<const ParticleDescription>
ParticleCache::complete(ParticleRead& read, const std::string& file, std::string& error) {
    if (!read.ok()) {
        error = read.error();
        return nullptr;
    }
    auto description = std::make_shared<ParticleDescription>();
    ParticleConfig& config = read.config();
    // Must run before the embedded text is dropped and the config is moved away, as the choice is
    // given both the config and the decoded picture.
    description->texture =
        ParticleTexture::choose(config, std::move(read.embedded()), file, read.path(), description->notes);
    // The picture is chosen: the embedded text (often the largest part of the file) would only be copied
    // into every emitter made from the description.
    std::string().swap(config.textureImageData);
    description->config = std::move(config);
    return description;
}

std::shared_ptr<const ParticleDescription> ParticleCache::description(const std::string& file,
                                                                      std::string& error) {
    const std::string path = FileUtils::instance().fullPathFor(file);
    if (path.empty()) {
        error = "file not found";
        return nullptr;
    }
    std::string bytes;
    if (!ParticleRead::readFile(path, bytes)) {
        error = "cannot be read";
        return nullptr;
    }
    // With the fast paths off, m_entries is neither consulted nor filled, so each caller gets a
    // description of its own.
    if (!FastPaths::enabled()) {
        ParticleRead read(path, std::move(bytes));
        read.finish();
        return complete(read, file, error);
    }

    Entry& entry = m_entries[file];
    if (entry.reading) {
        // Moving the job out empties entry.reading, so a read-ahead is used at most once, whether
        // or not its result still fits.
        std::shared_ptr<ParticleRead> reading = std::move(entry.reading);
        reading->finish();
        // The file may have changed since the worker read it, or the name may now resolve
        // elsewhere; the result then is dropped and the steps below decide.
        if (reading->path() == path && reading->readable() && reading->bytes() == bytes) {
            entry.path = path;
            entry.bytes = reading->bytes();
            entry.description = complete(*reading, file, entry.error);
            error = entry.error;
            return entry.description;
        }
    }
    // A stored error counts as a result too: an unchanged broken file gives its reason again
    // without being parsed. An entry with neither description nor error was never completed.
    if (entry.path == path && entry.bytes == bytes && (entry.description || !entry.error.empty())) {
        error = entry.error;
        return entry.description;
    }
    // Parses a copy, because the bytes themselves move into the entry below for the next
    // comparison.
    ParticleRead read(path, bytes);
    read.finish();
    entry.path = path;
    entry.bytes = std::move(bytes);
    entry.error.clear();
    entry.description = complete(read, file, entry.error);
    error = entry.error;
    return entry.description;
}

void ParticleCache::decodeAhead(const std::vector<std::string>& files) {
    if (!FastPaths::enabled())
        return;
    TextureCache& textures = Director::instance().getTextureCache();
    for (const std::string& file : files) {
        textures.keepAhead(file);
        auto known = m_entries.find(file);
        // An entry that holds only an error passes this test and is read ahead again.
        if (known != m_entries.end() && (known->second.description || known->second.reading))
            continue;
        // A missing file is left to description(), which tells it in its place.
        std::string path = FileUtils::instance().fullPathFor(file);
        if (path.empty())
            continue;
        Entry& entry = m_entries[file];
        entry.reading = std::make_shared<ParticleRead>(std::move(path));
        textures.pool().submit(entry.reading);
    }
}

void ParticleCache::removeUnused(const std::unordered_set<std::string>& keep) {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // The cache holds one reference itself, so a count of 2 or more means that something
        // outside, such as a particle system, still uses the description.
        const bool inUse = it->second.description && it->second.description.use_count() > 1;
        if (!inUse && !keep.count(it->first)) {
            if (it->second.reading)
                it->second.reading->cancel();
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

void ParticleCache::removeAll() {
    for (auto& [file, entry] : m_entries) {
        if (entry.reading)
            entry.reading->cancel();
    }
    m_entries.clear();
}

} // namespace engine
