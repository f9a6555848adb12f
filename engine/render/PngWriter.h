#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A small PNG encoder for 8-bit RGBA pictures: one IDAT of rows filtered Up (the first row Sub),
// deflated at a fast level. Built for screenshots, where speed matters more than the last bytes.
class PngWriter {
public:
    // PNG bytes of width x height pixels (rows top first, 4 bytes a pixel); empty when the sizes are invalid.
    static std::vector<std::uint8_t> encode(const std::uint8_t* rgba, int width, int height);
    // Writes the PNG atomically (AtomicFile: synced, then renamed into place), so a reader never sees half
    // a file and a failed write leaves the old file as it was. False when the pixels are missing or the
    // file cannot be written: the reason goes to `reason` when given, else to the log.
    static bool writeFile(const std::string& path, const std::uint8_t* rgba, std::size_t size, int width,
                          int height, std::string* reason = nullptr);
};

} // namespace engine
