#pragma once
#include "engine/textures/DecodePool.h"
#include "engine/textures/DecodedPicture.h"

#include <cstdint>
#include <string>

namespace engine {

// One picture file decoded ahead of need.
class PictureJob : public DecodeJob {
public:
    PictureJob(std::string path, std::uint64_t serial) : m_path(std::move(path)), m_serial(serial) {}
    // The file it decodes, as found when the job was made.
    const std::string& path() const { return m_path; }
    // The decoded pixels, once finish() returned; empty when the file is no picture.
    DecodedPicture& picture() { return m_picture; }
    // Never reused: the texture made of these pixels carries it (Texture::aheadSerial).
    std::uint64_t serial() const { return m_serial; }

protected:
    void run() override { m_picture = DecodedPicture::fromFile(m_path); }

private:
    std::string m_path;
    std::uint64_t m_serial;
    DecodedPicture m_picture;
};

} // namespace engine
