#pragma once

#include "FileOutput.h"
#include "Manifest.h"

#include <string>

// Writes particle descriptions as XML property lists: a short gravity-mode burst tinted after the name.
class PlistWriter {
public:
    // Returns the file text; when embeddedPng is not empty it goes into textureImageData (base64 of gzip),
    // otherwise that key stays empty and the loader falls back to textureFileName.
    static std::string render(const AssetEntry& entry, const Bytes& embeddedPng);
};
