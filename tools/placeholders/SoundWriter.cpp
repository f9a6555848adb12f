#include "SoundWriter.h"

#include "NameHash.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr int kRate = 22050;
constexpr int kNoteMs = 250;

void putU16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xff));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

void putU32(Bytes& b, std::uint32_t v) {
    putU16(b, static_cast<std::uint16_t>(v & 0xffff));
    putU16(b, static_cast<std::uint16_t>(v >> 16));
}

void putTag(Bytes& b, const char (&tag)[5]) {
    b.insert(b.end(), tag, tag + 4);
}

// Steps of a major pentatonic scale over two octaves from C4, so any tune of them sounds tidy.
double pitchOfStep(std::uint32_t step) {
    static constexpr int kSemitones[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    return 261.63 * std::pow(2.0, kSemitones[step % 10] / 12.0);
}

} // namespace

Bytes SoundWriter::render(const AssetEntry& entry) {
    const std::uint32_t h = nameHash(entry.name);
    const std::uint32_t samples = static_cast<std::uint32_t>(kRate) * entry.durationMs / 1000;
    const std::uint32_t noteLength = static_cast<std::uint32_t>(kRate) * kNoteMs / 1000;
    const double overtone = 0.15 + ((h >> 4) % 5) * 0.1;

    Bytes b;
    b.reserve(44 + samples * 2);
    putTag(b, "RIFF");
    putU32(b, 36 + samples * 2);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    putU32(b, 16);
    putU16(b, 1);
    putU16(b, 1);
    putU32(b, kRate);
    putU32(b, kRate * 2);
    putU16(b, 2);
    putU16(b, 16);
    putTag(b, "data");
    putU32(b, samples * 2);

    const std::uint32_t noteSamples = std::max<std::uint32_t>(1, std::min(samples, noteLength));
    for (std::uint32_t i = 0; i < samples; ++i) {
        const std::uint32_t note = i / noteSamples;
        const std::uint32_t inNote = i % noteSamples;
        // The last note may be cut short; it still has to fade out within what is left.
        const std::uint32_t thisNote = std::min(noteSamples, samples - note * noteSamples);
        const double frequency = pitchOfStep((h >> 8) + note * ((h >> 20) % 3 + 1) + (note / 4) * 3);
        const double t = static_cast<double>(i) / kRate;
        const double progress = static_cast<double>(inNote) / thisNote;
        // Short rise and a decay to silence at each note's end, so no note clicks.
        const double attack = std::min(1.0, inNote / (0.004 * kRate));
        const double envelope = attack * (1.0 - progress) * (1.0 - progress);
        const double phase = 2.0 * std::numbers::pi * frequency * t;
        const double wave = std::sin(phase) + overtone * std::sin(2.0 * phase);
        const double value = 0.3 * envelope * wave / (1.0 + overtone);
        putU16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767.0))));
    }
    return b;
}
