#pragma once

#include "FileOutput.h"

#include <cstdint>
#include <string>

// The packing that particle files use for an embedded texture: base64 of a gzip stream.
class EmbeddedData {
public:
    // Wraps data in a gzip member of stored (uncompressed) deflate blocks; any inflater reads it.
    static Bytes gzip(const Bytes& data);

    // Standard base64 with '=' padding and no line breaks.
    static std::string base64(const Bytes& data);

    // CRC-32 as gzip and PNG use it (reflected polynomial 0xEDB88320).
    static std::uint32_t crc32(const Bytes& data);
};
