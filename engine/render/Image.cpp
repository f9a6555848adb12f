/*
 * Looks up single pixels in a tightly packed RGBA buffer and passes the same buffer on to the PNG
 * encoder.
 */
#include "engine/render/PngWriter.h"
#include "engine/render/RenderTarget.h"

namespace engine {

std::uint32_t Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    // Red is widened first, since 128 << 24 would overflow int.
    return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

bool Image::savePng(const std::string& path, std::string* reason) const {
    return PngWriter::writeFile(path, rgba.data(), rgba.size(), width, height, reason);
}

} // namespace engine
