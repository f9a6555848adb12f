#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a with a final avalanche, so names that differ in one digit still get far-apart colours and tones.
inline std::uint32_t nameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}
