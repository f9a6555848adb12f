/*
 * Builds one particle description as property-list text in memory. The entry's name is hashed to a
 * tint, then a fixed set of emitter settings is appended key by key to a text buffer, with the
 * tint, the configuration name and the texture fields as the parts that vary. The buffer is
 * wrapped in the XML header and footer last, so the same entry and picture bytes give the same
 * settings on each run.
 */
#include "PlistWriter.h"

#include "EmbeddedData.h"
#include "NameHash.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Collects key and value pairs in call order; finish() puts the document around them. Keys are
// written as given, without escaping or a check for repeats, so callers must pass plain, distinct
// names.
class PlistText {
public:
    void number(const char* key, double value) {
        m_text += "\t<key>" + std::string(key) + "</key>\n";
        // The size limit keeps the cast to long long in range. 770 becomes an integer element,
        // while 0.5 or a whole value of 1e9 and above goes on to the real branch.
        if (value == std::floor(value) && std::fabs(value) < 1e9) {
            m_text += "\t<integer>" + std::to_string(static_cast<long long>(value)) + "</integer>\n";
            return;
        }
        char buffer[32];
        // to_chars gives the shortest digits that read back to the same double, whatever the
        // locale. It adds no terminating zero, so the string must be cut at result.ptr.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_text += "\t<real>" + std::string(buffer, result.ptr) + "</real>\n";
    }

    // Reals even for whole values, as particle editors write most keys.
    void real(const char* key, double value) {
        m_text += "\t<key>" + std::string(key) + "</key>\n";
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string digits(buffer, result.ptr);
        // A whole value comes out bare, so 90 turns into 90.0. Text with a point or an exponent is
        // already a real and stays as it is.
        if (digits.find_first_of(".e") == std::string::npos)
            digits += ".0";
        m_text += "\t<real>" + digits + "</real>\n";
    }

    void string(const char* key, const std::string& value) {
        m_text += "\t<key>" + std::string(key) + "</key>\n\t<string>" + escaped(value) + "</string>\n";
    }

    void boolean(const char* key, bool value) {
        m_text += "\t<key>" + std::string(key) + "</key>\n\t" + (value ? "<true/>" : "<false/>") + "\n";
    }

    std::string finish() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
               "<plist version=\"1.0\">\n<dict>\n" +
               m_text + "</dict>\n</plist>\n";
    }

private:
    // Escapes what would break element text. Quotes can stay, because values are never placed in
    // attributes.
    static std::string escaped(const std::string& value) {
        std::string out;
        for (char c : value) {
            if (c == '&')
                out += "&amp;";
            else if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += "&gt;";
            else
                out += c;
        }
        return out;
    }

    std::string m_text;
};

// A bright colour from the name's hash, in 0..1 channels.
std::vector<double> tintFor(const std::string& name) {
    const std::uint32_t h = nameHash(name);
    // Hue runs from 0 to just under 6, one unit per sector of the colour wheel. With h % 360 = 90,
    // hue is 1.5, x is 0.5 and sector is 1, so the row is {0.5, 1, 0} and the lifted result is
    // {0.65, 1.0, 0.3}.
    const double hue = (h % 360) / 60.0;
    const double x = 1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0);
    const int sector = static_cast<int>(hue) % 6;
    const double table[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    // Lift every channel a little so the burst stays light on dark pictures.
    return {0.3 + 0.7 * table[sector][0], 0.3 + 0.7 * table[sector][1], 0.3 + 0.7 * table[sector][2]};
}

} // namespace

std::string PlistWriter::render(const AssetEntry& entry, const Bytes& embeddedPng) {
    const std::vector<double> tint = tintFor(entry.name);
    const double maxParticles = 60;
    const double lifespan = 0.7;
    PlistText p;
    // Only the last extension is dropped: a.b.plist gives a.b. Without a dot, rfind returns npos
    // and the whole name is kept.
    p.string("configName", entry.name.substr(0, entry.name.rfind('.')));
    p.real("maxParticles", maxParticles);
    p.real("duration", 0.2);
    p.real("emitterType", 0);
    p.real("angle", 90);
    p.real("angleVariance", 180);
    p.real("sourcePositionx", 160);
    p.real("sourcePositiony", 240);
    p.real("sourcePositionVariancex", 8);
    p.real("sourcePositionVariancey", 8);
    p.real("particleLifespan", lifespan);
    p.real("particleLifespanVariance", 0.25);
    p.real("startParticleSize", 28);
    p.real("startParticleSizeVariance", 8);
    p.real("finishParticleSize", 6);
    p.real("finishParticleSizeVariance", 2);
    p.real("rotationStart", 0);
    p.real("rotationStartVariance", 0);
    p.real("rotationEnd", 0);
    p.real("rotationEndVariance", 0);
    const std::pair<const char*, double> colours[] = {
        {"startColorRed", tint[0]},       {"startColorGreen", tint[1]},
        {"startColorBlue", tint[2]},      {"startColorAlpha", 1.0},
        {"startColorVarianceRed", 0.1},   {"startColorVarianceGreen", 0.1},
        {"startColorVarianceBlue", 0.1},  {"startColorVarianceAlpha", 0.0},
        {"finishColorRed", tint[0]},      {"finishColorGreen", tint[1]},
        {"finishColorBlue", tint[2]},     {"finishColorAlpha", 0.0},
        {"finishColorVarianceRed", 0.0},  {"finishColorVarianceGreen", 0.0},
        {"finishColorVarianceBlue", 0.0}, {"finishColorVarianceAlpha", 0.0},
    };
    // Rounding to three decimals keeps floating-point tails out of the text.
    for (const auto& [key, value] : colours)
        p.real(key, std::round(value * 1000.0) / 1000.0);
    p.number("blendFuncSource", 770);
    p.number("blendFuncDestination", 1);
    p.real("speed", 180);
    p.real("speedVariance", 70);
    p.real("gravityx", 0);
    p.real("gravityy", -260);
    p.real("radialAcceleration", 0);
    p.real("radialAccelVariance", 0);
    p.real("tangentialAcceleration", 0);
    p.real("tangentialAccelVariance", 0);
    p.real("maxRadius", 0);
    p.real("maxRadiusVariance", 0);
    p.real("minRadius", 0);
    p.real("minRadiusVariance", 0);
    p.real("rotatePerSecond", 0);
    p.real("rotatePerSecondVariance", 0);
    // Emitting a full set of particles per average lifespan: 60 / 0.7 gives 85.714. Deriving it
    // keeps the rate in step when either constant changes.
    p.real("emissionRate", std::round(maxParticles / lifespan * 1000.0) / 1000.0);
    p.boolean("absolutePosition", false);
    p.number("positionType", 0);
    p.number("yCoordFlipped", 1);
    p.string("textureFileName", entry.texture);
    // Compression comes first because its output is binary; base64 then makes it text that XML can
    // hold and that escaping leaves unchanged.
    p.string("textureImageData",
             embeddedPng.empty() ? std::string() : EmbeddedData::base64(EmbeddedData::gzip(embeddedPng)));
    return p.finish();
}
