/*
 * Makes the bytes for each manifest entry according to its kind and hands them to FileOutput,
 * counting which files really changed. Rendered pictures and the font file are kept in memory, so
 * a texture embedded in several particle files is encoded once.
 */
#include "PackBuilder.h"

#include "PlistWriter.h"
#include "SoundWriter.h"

// fontPath is copied before it is moved into m_labels. Members are initialised in the order of
// their declaration, so m_labels must stay declared before m_pictures, which refers to it.
PackBuilder::PackBuilder(std::filesystem::path outputDirectory, std::string fontPath)
    : m_output(std::move(outputDirectory)), m_fontPath(fontPath), m_labels(std::move(fontPath)),
      m_pictures(m_labels) {}

// The cache key is the name alone, so names must be unique. References into the map stay valid as
// it grows.
const Bytes& PackBuilder::pictureBytes(const AssetEntry& entry) {
    auto it = m_renderedPictures.find(entry.name);
    if (it == m_renderedPictures.end())
        it = m_renderedPictures.emplace(entry.name, m_pictures.render(entry)).first;
    return it->second;
}

const Bytes& PackBuilder::fontBytes() {
    if (m_font.empty())
        m_font = FileOutput::readFile(m_fontPath);
    return m_font;
}

PackBuilder::Counts PackBuilder::build(const std::vector<AssetEntry>& entries) {
    // Collected before anything is written, so a particle can embed a picture listed after it.
    std::map<std::string, const AssetEntry*> pictures;
    for (const AssetEntry& e : entries) {
        if (e.kind == AssetKind::Picture)
            pictures.emplace(e.name, &e);
    }
    Counts counts;
    for (const AssetEntry& e : entries) {
        Bytes bytes;
        switch (e.kind) {
        case AssetKind::Picture:
            bytes = pictureBytes(e);
            break;
        case AssetKind::Sound:
            bytes = SoundWriter::render(e);
            break;
        case AssetKind::Font:
            bytes = fontBytes();
            break;
        case AssetKind::Particle: {
            const Bytes none;
            // at throws for an unlisted texture, which checkPack rules out beforehand.
            const std::string text =
                PlistWriter::render(e, e.embedTexture ? pictureBytes(*pictures.at(e.texture)) : none);
            bytes.assign(text.begin(), text.end());
            break;
        }
        }
        if (m_output.write(e.name, bytes))
            ++counts.written;
        else
            ++counts.unchanged;
    }
    return counts;
}
