/*
 * Does the reading and parsing of a particle file in one job step, leaving either settings with a
 * decoded embedded picture or an error text in its own fields.
 */
#include "engine/particles/ParticleRead.h"

#include "engine/particles/ParticleTexture.h"
#include "engine/particles/PlistDictionary.h"

#include <fstream>
#include <sstream>

namespace engine {

bool ParticleRead::readFile(const std::string& path, std::string& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream text;
    // An empty file still counts as read, with empty bytes, since only the input stream is
    // checked.
    text << file.rdbuf();
    if (file.bad())
        return false;
    bytes = std::move(text).str();
    return true;
}

void ParticleRead::run() {
    m_readable = m_haveBytes || readFile(m_path, m_bytes);
    if (!m_readable) {
        m_error = "cannot be read";
        return;
    }
    PlistDictionary plist;
    if (!plist.loadText(m_bytes, m_error) || !ParticleConfig::fromDictionary(plist, m_config, m_error))
        return;
    // Set only after both parsing steps succeeded.
    m_ok = true;
    m_embedded = ParticleTexture::decodeEmbedded(m_config);
}

} // namespace engine
