#pragma once
#include "engine/particles/ParticleConfig.h"
#include "engine/textures/DecodePool.h"
#include "engine/textures/DecodedPicture.h"

#include <string>

namespace engine {

// The part of reading a particle description that needs no frame-thread object: the file's bytes, its
// settings and its embedded picture decoded. Runs on a worker when read ahead, else where it is needed.
class ParticleRead : public DecodeJob {
public:
    // Reads the file at `path`.
    explicit ParticleRead(std::string path) : m_path(std::move(path)) {}
    // Parses bytes read already.
    ParticleRead(std::string path, std::string bytes)
        : m_path(std::move(path)), m_bytes(std::move(bytes)), m_haveBytes(true) {}

    const std::string& path() const { return m_path; }
    // The results, once finish() returned: the bytes (empty when unreadable), and either the settings with
    // their embedded picture or the reason they are none.
    const std::string& bytes() const { return m_bytes; }
    bool readable() const { return m_readable; }
    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }
    ParticleConfig& config() { return m_config; }
    DecodedPicture& embedded() { return m_embedded; }

    // The bytes of a file, or false when it cannot be read.
    static bool readFile(const std::string& path, std::string& bytes);

protected:
    void run() override;

private:
    std::string m_path;
    std::string m_bytes;
    bool m_haveBytes = false;
    bool m_readable = false;
    bool m_ok = false;
    std::string m_error;
    ParticleConfig m_config;
    DecodedPicture m_embedded;
};

} // namespace engine
