#pragma once

#include "FileOutput.h"
#include "Manifest.h"

// Makes short WAV tones; the mixer recognises WAV by content, so they load under .mp3 names as well.
class SoundWriter {
public:
    // Returns a mono 16-bit 22050 Hz RIFF/WAVE stream of entry.durationMs: one note, or a little tune of
    // 250 ms notes for longer sounds; pitch and timbre follow from the name.
    static Bytes render(const AssetEntry& entry);
};
