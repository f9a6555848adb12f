#pragma once
#include "engine/textures/DecodePool.h"
#include "engine/textures/DecodedPicture.h"

#include <string>

namespace engine {

// One picture file decoded ahead of need.
class PictureJob : public DecodeJob {
public:
    explicit PictureJob(std::string path) : m_path(std::move(path)) {}
    // The file it decodes, as found when the job was made.
    const std::string& path() const { return m_path; }
    // The decoded pixels, once finish() returned; empty when the file is no picture.
    DecodedPicture& picture() { return m_picture; }

protected:
    void run() override { m_picture = DecodedPicture::fromFile(m_path); }

private:
    std::string m_path;
    DecodedPicture m_picture;
};

} // namespace engine
