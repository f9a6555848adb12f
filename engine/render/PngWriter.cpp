/*
 * Encodes RGBA pixels as a PNG in memory, then writes the finished bytes to disk in one go. encode
 * filters the rows, deflates them straight into the output vector and frames the data as chunks:
 * openChunk leaves room for the length, the data follows, and closeChunk fills in the length and
 * appends the checksum. Chunks must be closed in the order they are opened, because the checksum
 * goes at the current end of the vector.
 */
#include "engine/render/PngWriter.h"

#include "engine/base/AtomicFile.h"
#include "engine/base/Log.h"

#include <zlib.h>

#include <cstring>

namespace engine {

namespace {

// PNG stores its integers big-endian, whatever the byte order of the machine. The four bytes must
// exist already.
void putU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v >> 24);
    out[at + 1] = static_cast<std::uint8_t>(v >> 16);
    out[at + 2] = static_cast<std::uint8_t>(v >> 8);
    out[at + 3] = static_cast<std::uint8_t>(v);
}

// Appends a chunk of `length` data bytes that the caller has already written after its 8-byte head.
void closeChunk(std::vector<std::uint8_t>& out, std::size_t head, std::uint32_t length) {
    putU32(out, head, length);
    // The checksum covers the type and the data but not the length, hence the start at head + 4
    // and the 4 extra bytes.
    const uLong crc = crc32(crc32(0, nullptr, 0), out.data() + head + 4, length + 4);
    const std::size_t at = out.size();
    out.resize(at + 4);
    putU32(out, at, static_cast<std::uint32_t>(crc));
}

// Returns an offset and not a pointer, since later resizes may move the buffer.
std::size_t openChunk(std::vector<std::uint8_t>& out, const char* type) {
    const std::size_t head = out.size();
    out.resize(head + 8);
    std::memcpy(out.data() + head + 4, type, 4);
    return head;
}

std::vector<std::uint8_t> filteredRows(const std::uint8_t* rgba, int width, int height) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // One filter byte leads every row: a picture 2 pixels wide takes 9 bytes a row.
    std::vector<std::uint8_t> raw((stride + 1) * height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + stride * y;
        std::uint8_t* out = raw.data() + (stride + 1) * y;
        if (y == 0) {
            out[0] = 1; // Sub: the row above does not exist
            // Differences are taken against the same channel one pixel to the left and wrap modulo
            // 256: a red of 5 after a red of 10 is stored as 251.
            for (std::size_t i = 0; i < stride; ++i)
                out[1 + i] = static_cast<std::uint8_t>(row[i] - (i >= 4 ? row[i - 4] : 0));
            continue;
        }
        // Up: cheap, vectorises, and compresses game frames about as well as the costlier filters.
        const std::uint8_t* above = row - stride;
        out[0] = 2;
        for (std::size_t i = 0; i < stride; ++i)
            out[1 + i] = static_cast<std::uint8_t>(row[i] - above[i]);
    }
    return raw;
}

} // namespace

std::vector<std::uint8_t> PngWriter::encode(const std::uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0)
        return {};
    const std::vector<std::uint8_t> raw = filteredRows(rgba, width, height);

    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    const uLong bound = deflateBound(&z, static_cast<uLong>(raw.size()));

    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> out(signature, signature + 8);
    // Signature 8, IHDR 8 + 13 + 4 = 25, IDAT framing 12 plus its data, IEND 12: no later resize
    // has to reallocate.
    out.reserve(8 + 25 + 12 + bound + 12);

    const std::size_t ihdr = openChunk(out, "IHDR");
    out.resize(out.size() + 13);
    putU32(out, ihdr + 8, static_cast<std::uint32_t>(width));
    putU32(out, ihdr + 12, static_cast<std::uint32_t>(height));
    out[ihdr + 16] = 8; // bits per channel
    out[ihdr + 17] = 6; // RGBA
    out[ihdr + 18] = 0; // deflate
    out[ihdr + 19] = 0; // adaptive filters
    out[ihdr + 20] = 0; // no interlace
    closeChunk(out, ihdr, 13);

    const std::size_t idat = openChunk(out, "IDAT");
    // With deflateBound bytes of room, a single deflate call can finish the stream; the surplus is
    // cut off below.
    out.resize(idat + 8 + bound);
    z.next_in = const_cast<Bytef*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = out.data() + idat + 8;
    z.avail_out = static_cast<uInt>(bound);
    const int status = deflate(&z, Z_FINISH);
    // Read before deflateEnd, which itself comes before the status check so that both exits
    // release the stream.
    const uLong compressed = z.total_out;
    deflateEnd(&z);
    if (status != Z_STREAM_END)
        return {};
    out.resize(idat + 8 + compressed);
    closeChunk(out, idat, static_cast<std::uint32_t>(compressed));

    closeChunk(out, openChunk(out, "IEND"), 0);
    return out;
}

bool PngWriter::writeFile(const std::string& path, const std::uint8_t* rgba, std::size_t size, int width,
                          int height, std::string* reason) {
    const auto fail = [&](const std::string& why) {
        if (reason)
            *reason = why;
        else
            log("cannot write PNG %s: %s", path.c_str(), why.c_str());
        return false;
    };
    // The signs are tested first, as a negative size would turn huge when cast. A 2 x 3 picture
    // needs at least 24 bytes.
    if (width <= 0 || height <= 0 || size < static_cast<std::size_t>(width) * height * 4)
        return fail("no picture of " + std::to_string(width) + " x " + std::to_string(height));
    const std::vector<std::uint8_t> png = encode(rgba, width, height);
    if (png.empty())
        return fail("encoding failed");
    std::string error;
    if (!AtomicFile::write(path, png.data(), png.size(), error))
        return fail(error);
    return true;
}

} // namespace engine
