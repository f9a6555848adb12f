/*
 * Builds the input of the particle tests in memory: property list text, and small one-colour
 * pictures in PNG or TIFF form. A test starts from the entry map of stillBurst, overwrites or
 * erases keys with elements made by real, integer and text, and turns the map into a document with
 * plistText, which writeFile stores. Pictures take a second path: their bytes are gzipped, base64
 * coded and wrapped as a string element, so they travel inside the same map. The functions share
 * no state, and equal arguments give equal output.
 */
#pragma once
#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace mediatest {

// Keys and value elements of a particle description, e.g. {"maxParticles", "<real>20</real>"}.
using PlistEntries = std::map<std::string, std::string>;

// std::to_string prints a double with six decimals, so 0.724 becomes 0.724000 and anything below a
// millionth is lost. A test that needs nan spelled its own way, or an exponent, writes the element
// by hand.
inline std::string real(double value) {
    return "<real>" + std::to_string(value) + "</real>";
}

inline std::string integer(int value) {
    return "<integer>" + std::to_string(value) + "</integer>";
}

// The value goes in without escaping, so it must hold no & or <; base64 text and plain file names
// meet this.
inline std::string text(const std::string& value) {
    return "<string>" + value + "</string>";
}

// Values are pasted in as they are, so each must be a whole XML element, not a bare number. The
// map hands out its keys sorted and once each, which makes the text independent of the order in
// which a test set them.
inline std::string plistText(const PlistEntries& entries, bool withHeader = true) {
    std::string out;
    // Without the header the document starts at a plist tag with no version attribute, the barest
    // form a reader has to accept.
    if (withHeader)
        out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD "
               "PLIST "
               "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n";
    else
        out += "<plist>\n";
    out += "<dict>\n";
    for (const auto& [key, value] : entries)
        out += "\t<key>" + key + "</key>\n\t" + value + "\n";
    return out + "</dict>\n</plist>\n";
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete when the function returns. Binary mode matters because tests also pass PNG bytes in
// the string, where newline translation would damage them.
inline void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

inline std::vector<std::uint8_t> gzip(const std::vector<std::uint8_t>& bytes) {
    // Zeroed fields make zlib use its own allocator.
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY); // 15 + 16: gzip wrapper
    // The bound is asked for after the init call because it depends on the settings of the stream.
    // With that much room one deflate call with Z_FINISH takes the whole input, so no loop is
    // needed.
    std::vector<std::uint8_t> out(deflateBound(&z, bytes.size()) + 32);
    // zlib declares next_in without const by default but only reads from it, hence the cast.
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // The buffer was sized for the worst case; total_out is the number of bytes really written.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Base64 with a line break every 64 characters, as editors write it.
inline std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Three bytes become four characters of six bits each. A short last group is filled with zero
    // bits and padded: the single byte 0x4d gives n = 0x4d0000, so the indices 19 and 16, and the
    // result TQ==.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = (bytes[i] << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
        // The group starting at byte 45 completes 48 bytes, which are 16 groups or 64 characters.
        // Input of exactly 48 bytes therefore ends in a line break too, and a reader has to skip
        // the breaks.
        if (i % 48 == 45)
            out += '\n';
    }
    return out;
}

// A baseline TIFF: little endian, one uncompressed strip of 8-bit RGBA, unassociated alpha.
inline std::vector<std::uint8_t> tiff(int width, int height, std::uint32_t rgba) {
    std::vector<std::uint8_t> out;
    // Bytes are pushed one by one, low byte first, so the file is little endian on any host.
    auto u16 = [&](unsigned v) {
        out.push_back(v & 0xff);
        out.push_back((v >> 8) & 0xff);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    struct Tag {
        unsigned id, type;
        std::uint32_t count, value;
    };
    // The offsets below follow the order in which the parts are written: header, tag directory,
    // the four sample depths, pixels. Changing that order or the number of tags means changing
    // them as well. Here bitsAt is 8 + 2 + 132 + 4 = 146 and pixelsAt is 154.
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(width * height * 4);
    const std::uint32_t tagCount = 11;
    // The directory follows the header directly: two byte-order letters, the number 42 in two
    // bytes and this offset in four make 8 bytes.
    const std::uint32_t ifd = 8;
    const std::uint32_t bitsAt = ifd + 2 + tagCount * 12 + 4;
    // The four depths take two bytes each. These 8 bytes don't fit the four-byte value field of a
    // tag, so the tag for them holds an offset instead.
    const std::uint32_t pixelsAt = bitsAt + 8;
    // TIFF wants the tags in rising order of id. Type 3 is a 16-bit value and type 4 a 32-bit one.
    const Tag tags[tagCount] = {
        {256, 4, 1, static_cast<std::uint32_t>(width)},  // ImageWidth
        {257, 4, 1, static_cast<std::uint32_t>(height)}, // ImageLength
        {258, 3, 4, bitsAt},                             // BitsPerSample: 8, 8, 8, 8
        {259, 3, 1, 1},                                  // Compression: none
        {262, 3, 1, 2},                                  // Photometric: RGB
        {273, 4, 1, pixelsAt},                           // StripOffsets
        {277, 3, 1, 4},                                  // SamplesPerPixel
        {278, 4, 1, static_cast<std::uint32_t>(height)}, // RowsPerStrip
        {279, 4, 1, pixelBytes},                         // StripByteCounts
        {284, 3, 1, 1},                                  // PlanarConfiguration: chunky
        {338, 3, 1, 2},                                  // ExtraSamples: unassociated alpha
    };
    // push_back rather than insert of a list: GCC 12 warns falsely on the latter (-Wstringop-overflow).
    for (int byte : {int('I'), int('I'), 42, 0})
        out.push_back(static_cast<std::uint8_t>(byte));
    u32(ifd);
    u16(tagCount);
    for (const Tag& tag : tags) {
        u16(tag.id);
        u16(tag.type);
        u32(tag.count);
        // A single 16-bit value fills the first half of the four-byte field and zeros fill the
        // rest. The tag with count 4 has type 3 too, but carries a 32-bit offset and so takes the
        // other branch.
        if (tag.type == 3 && tag.count == 1) {
            u16(tag.value);
            u16(0);
        } else {
            u32(tag.value);
        }
    }
    u32(0); // no next IFD
    for (int i = 0; i < 4; ++i)
        u16(8);
    for (int i = 0; i < width * height; ++i)
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<std::uint8_t>(rgba >> shift));
    return out;
}

// PNG bytes of one colour (0xRRGGBBAA).
inline std::vector<std::uint8_t> png(int width, int height, std::uint32_t rgba) {
    // Shifting the channels out gives red, green, blue, alpha in memory whatever the byte order of
    // the host.
    const std::uint8_t channels[4] = {static_cast<std::uint8_t>(rgba >> 24),
                                      static_cast<std::uint8_t>(rgba >> 16),
                                      static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = channels[i % 4];
    return engine::PngWriter::encode(pixels.data(), width, height);
}

// The textureImageData element of a picture: base64 of its gzip stream.
inline std::string embedded(const std::vector<std::uint8_t>& picture) {
    return text(base64(gzip(picture)));
}

// A still, white, 8-pixel, alpha-blended burst of an embedded white picture: 60 particles a second living
// 1.5 s, none moving.
inline PlistEntries stillBurst() {
    // The rate is maxParticles / particleLifespan = 90 / 1.5 = 60 a second, so at 60 frames a
    // second one particle appears per frame and counts can be compared with frame numbers. Start
    // and finish values are equal, so a particle looks the same for its whole life.
    PlistEntries e;
    for (const char* key : {"angle", "angleVariance", "speed", "speedVariance", "gravityx", "gravityy",
                            "sourcePositionVariancex", "sourcePositionVariancey", "particleLifespanVariance",
                            "startParticleSizeVariance", "finishParticleSizeVariance", "rotationStart",
                            "rotationEnd", "radialAcceleration", "tangentialAcceleration"})
        e[key] = real(0);
    e["emitterType"] = real(0);
    e["maxParticles"] = real(90);
    e["particleLifespan"] = real(1.5);
    // -1 means endless emission; tests of the duration replace it.
    e["duration"] = real(-1);
    e["startParticleSize"] = real(8);
    e["finishParticleSize"] = real(8);
    for (const char* key : {"startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha",
                            "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha"})
        e[key] = real(1);
    e["blendFuncSource"] = integer(770);
    e["blendFuncDestination"] = integer(771);
    e["textureFileName"] = text("");
    // The picture is as large as a particle is drawn, 8 by 8, so it maps one texel to one pixel.
    e["textureImageData"] = embedded(png(8, 8, 0xffffffff));
    return e;
}

} // namespace mediatest
