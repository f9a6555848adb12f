/*
 * Turns bytes into text that can sit inside another file. A caller passes its data to gzip and the
 * result to base64; gzip in turn uses crc32 for the checksum in its trailer. The functions keep no
 * state apart from a lookup table built once, so equal input gives equal output.
 */
#include "EmbeddedData.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Entry n is what eight one-bit CRC steps make of byte n, so crc32 can handle a whole byte with
// one lookup.
std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// Appends the lowest byte first: 0x1234 with count 2 becomes 0x34, 0x12.
void putLe(Bytes& out, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xffu));
}

} // namespace

std::uint32_t EmbeddedData::crc32(const Bytes& data) {
    static const std::array<std::uint32_t, 256> table = makeCrcTable();
    std::uint32_t c = 0xffffffffu;
    for (unsigned char byte : data)
        c = table[(c ^ byte) & 0xffu] ^ (c >> 8);
    // For empty input the two inversions cancel out and the result is 0.
    return c ^ 0xffffffffu;
}

Bytes EmbeddedData::gzip(const Bytes& data) {
    // Header: magic, deflate, no flags, no time stamp (so the output never changes), no extra flags, Unix.
    Bytes out = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03};
    // A stored block holds its length in 16 bits, so longer data must be split.
    constexpr std::size_t kMaxBlock = 65535;
    std::size_t offset = 0;
    // The body runs at least once, because even empty data needs a final block.
    do {
        const std::size_t length = std::min(kMaxBlock, data.size() - offset);
        const bool last = offset + length == data.size();
        // Bit 0 marks the last block and the two type bits are 0 for stored; the rest pads to a
        // byte boundary.
        out.push_back(last ? 0x01 : 0x00);
        putLe(out, static_cast<std::uint32_t>(length), 2);
        // The format repeats the length inverted: 5 is written as 05 00 FA FF.
        putLe(out, static_cast<std::uint32_t>(~length & 0xffffu), 2);
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(offset),
                   data.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < data.size());
    putLe(out, crc32(data), 4);
    // The trailer holds the size modulo 2^32.
    putLe(out, static_cast<std::uint32_t>(data.size() & 0xffffffffu), 4);
    return out;
}

std::string EmbeddedData::base64(const Bytes& data) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const std::size_t left = data.size() - i;
        // Absent bytes count as zero and their characters become '=': the single byte 0x4D gives
        // "TQ==".
        const std::uint32_t chunk = (std::uint32_t{data[i]} << 16) |
                                    (left > 1 ? std::uint32_t{data[i + 1]} << 8 : 0u) |
                                    (left > 2 ? std::uint32_t{data[i + 2]} : 0u);
        out += kAlphabet[(chunk >> 18) & 63u];
        out += kAlphabet[(chunk >> 12) & 63u];
        out += left > 1 ? kAlphabet[(chunk >> 6) & 63u] : '=';
        out += left > 2 ? kAlphabet[chunk & 63u] : '=';
    }
    return out;
}
