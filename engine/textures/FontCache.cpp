/*
 * Hands out open fonts, keeping one per file and point size. font() has resolve() settle which
 * file stands for a name, then opens that file only if the pair is not held yet, so names that
 * lead to the same file share a font. The cache owns the pointers it returns: they dangle after
 * clear() or its destruction.
 */
#include "engine/textures/FontCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// TTF_Init once per process; fonts are closed by their caches, so it is never undone.
bool ttfReady() {
    static const bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

bool opens(const std::string& path) {
    if (path.empty() || !ttfReady())
        return false;
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 12);
    if (!probe)
        return false;
    TTF_CloseFont(probe);
    return true;
}

} // namespace

FontCache::FontCache() = default;

FontCache::~FontCache() {
    clear();
}

void FontCache::clear() {
    for (auto& [key, font] : m_fonts)
        TTF_CloseFont(font);
    m_fonts.clear();
    m_paths.clear();
}

std::string FontCache::resolve(const std::string& fileOrName) {
    auto known = m_paths.find(fileOrName);
    if (known != m_paths.end())
        return known->second;

    const FileUtils& files = FileUtils::instance();
    std::string path = fileOrName.empty() ? std::string() : files.fullPathFor(fileOrName);
    // Only a name without a dot gets the second try: "Title" may become "Title.ttf", "Title.v2"
    // does not.
    if (path.empty() && !fileOrName.empty() && fileOrName.find('.') == std::string::npos)
        path = files.fullPathFor(fileOrName + ".ttf");
    if (!opens(path)) {
        path = MIREVALE_FALLBACK_FONT;
        // m_reported outlives clear(), so resolving the name again stays silent.
        if (m_reported.insert(fileOrName).second)
            log("cannot load font %s, using DejaVu Sans", fileOrName.c_str());
    }
    // The fallback is remembered too; a font file that turns up later is noticed only after
    // clear().
    m_paths.emplace(fileOrName, path);
    return path;
}

TTF_Font* FontCache::font(const std::string& fileOrName, float size) {
    if (!ttfReady())
        return nullptr;
    // 12.5 gives 13 points; 0.3 rounds to 0 and is raised to 1.
    const int points = std::max(1, static_cast<int>(std::lround(size)));
    const std::string path = resolve(fileOrName);
    auto key = std::make_pair(path, points);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end())
        return found->second;
    TTF_Font* opened = TTF_OpenFont(path.c_str(), points);
    if (opened)
        m_fonts.emplace(key, opened);
    return opened;
}

} // namespace engine
