#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

enum class AssetKind { Picture, Sound, Font, Particle };

// How a picture uses its canvas; everything but Box leaves parts of it transparent.
enum class PictureStyle { Box, Margin, Round, Frame, Strip, Dot };

struct AssetEntry {
    AssetKind kind = AssetKind::Picture;
    std::string name;
    int width = 0;
    int height = 0;
    PictureStyle style = PictureStyle::Box;
    int durationMs = 0;
    std::string texture;
    bool embedTexture = false;
    std::string origin;
};

// Reads the placeholder manifests: one asset per line, file names in double quotes, '#' starts a comment.
//   picture "NAME.png|.jpg" WIDTH HEIGHT [box|margin|round|frame|strip|dot]   (only box for .jpg)
//   sound "NAME.mp3|.wav|.ogg" [MILLISECONDS]                                 (250 when omitted)
//   font "NAME.ttf"
//   particle "NAME.plist" texture "PICTURE.png" [embed]
class Manifest {
public:
    // Parses one line; returns false and sets error when it is malformed. An empty or comment line yields no
    // entry.
    static bool parseLine(std::string_view line, std::vector<AssetEntry>& out, std::string& error);

    // Parses a whole file; each malformed line adds "file:line: message" to errors and is skipped.
    static std::vector<AssetEntry> parseFile(const std::filesystem::path& path,
                                             std::vector<std::string>& errors);

    // Checks the pack as a whole: no name listed twice, every particle texture listed as a PNG picture.
    static std::vector<std::string> checkPack(const std::vector<AssetEntry>& entries);
};
