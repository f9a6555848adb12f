#pragma once
#include "engine/particles/ParticleConfig.h"
#include "engine/textures/TextureCache.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Texture;
class ParticleRead;

// A particle description file as read: its settings, its picture, and the log lines the reading gave
// (told again for every system made from it, as a fresh reading would tell them).
struct ParticleDescription {
    ParticleConfig config;
    std::shared_ptr<Texture> texture;
    std::vector<std::string> notes;
};

// Particle descriptions read once per file and kept with their picture, beside the texture cache (see
// TextureCache::companion). A file is read again only when its bytes changed; they are compared at every
// request, so an edited file is never served stale. While FastPaths are off every request reads anew.
class ParticleCache : public CacheCompanion {
public:
    ParticleCache();
    ~ParticleCache() override;

    // The description of a file (named as ParticleSystem::create takes it), or nullptr with `error` set to
    // the reason ("file not found", "cannot be read", "not a particle description", ...). On the frame
    // thread; nothing is logged here.
    std::shared_ptr<const ParticleDescription> description(const std::string& file, std::string& error);
    // Starts reading the files on the texture cache's workers and keeps them through the next scene
    // switch, as TextureCache::decodeAhead does for pictures.
    void decodeAhead(const std::vector<std::string>& files);
    std::size_t size() const { return m_entries.size(); }

    void removeUnused(const std::unordered_set<std::string>& keep) override;
    void removeAll() override;

    // The cache of the running director.
    static ParticleCache& current();

private:
    struct Entry {
        std::string path;
        std::string bytes;
        std::shared_ptr<const ParticleDescription> description; // or
        std::string error;
        std::shared_ptr<ParticleRead> reading; // read ahead, not yet taken
    };
    static std::shared_ptr<const ParticleDescription> complete(ParticleRead& read, const std::string& file,
                                                               std::string& error);

    std::unordered_map<std::string, Entry> m_entries;
};

} // namespace engine
