#pragma once

#include "FileOutput.h"
#include "LabelRenderer.h"
#include "Manifest.h"
#include "PictureWriter.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Turns checked manifest entries into files in the output directory.
class PackBuilder {
public:
    struct Counts {
        int written = 0;
        int unchanged = 0;
    };

    // Needs TTF_Init; throws std::runtime_error when the font cannot be opened.
    PackBuilder(std::filesystem::path outputDirectory, std::string fontPath);

    // Writes every entry (Manifest::checkPack must have passed); throws std::runtime_error on the first
    // file that cannot be made or written.
    Counts build(const std::vector<AssetEntry>& entries);

private:
    const Bytes& pictureBytes(const AssetEntry& entry);
    const Bytes& fontBytes();

    FileOutput m_output;
    std::string m_fontPath;
    LabelRenderer m_labels;
    PictureWriter m_pictures;
    std::map<std::string, Bytes> m_renderedPictures;
    Bytes m_font;
};
