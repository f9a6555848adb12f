#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open TTF fonts by (file or name, size). A font file is looked up through the asset search paths
// (a bare name also as NAME.ttf); anything that cannot be opened falls back to DejaVu Sans at
// MIREVALE_FALLBACK_FONT, logged once per font name. Owned by the texture cache, so a fresh
// director starts with no fonts open and nothing reported.
class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The open font, or nullptr when even the fallback cannot be opened. Sizes are rounded to whole points.
    TTF_Font* font(const std::string& fileOrName, float size);
    // Closes every font; names already reported stay reported.
    void clear();

private:
    std::string resolve(const std::string& fileOrName);

    std::map<std::string, std::string> m_paths;               // font name -> file opened for it
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts; // (file, size) -> font
    std::set<std::string> m_reported;
};

} // namespace engine
