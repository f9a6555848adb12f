/*
 * Turns manifest text into asset entries in three stages. Each line is cut into tokens, its first
 * word selects a parser for that kind of asset, and that parser reads the remaining tokens by
 * position. The helpers return false and fill in a message at the first problem, which passes up
 * unchanged until parseFile adds the file and line. Rules that involve several entries wait for
 * checkPack, which needs the complete list and the origins that parseFile filled in.
 */
#include "Manifest.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>

namespace {

struct Token {
    std::string text;
    // Keeps names apart from keywords and numbers, so a quoted "box" is not taken as a picture
    // style.
    bool quoted = false;
};

// Splits a line into bare words and quoted names; stops at a '#' outside quotes.
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Treating '\r' as a blank lets files with Windows line ends parse the same way.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // There is no escape character: the next quote ends the name, and blanks or '#' before
            // it belong to the name.
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "unterminated quoted name";
                return false;
            }
            tokens.push_back({std::string(line.substr(i + 1, end - i - 1)), true});
            i = end + 1;
            // Text stuck to the closing quote, as in "a.png"64, is an error and not a second
            // token.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
                error = "missing blank after quoted name";
                return false;
            }
        } else {
            // A bare word also ends at '#' or a quote, so 64#wide yields 64 and the rest is a
            // comment.
            const std::size_t end = line.find_first_of(" \t\r#\"", i);
            const std::size_t stop = end == std::string_view::npos ? line.size() : end;
            tokens.push_back({std::string(line.substr(i, stop - i)), false});
            i = stop;
        }
    }
    return true;
}

// The suffix must be given in lower case, because only the characters of the name are converted
// before the comparison.
bool endsWithIgnoringCase(const std::string& name, std::string_view suffix) {
    // Without this check the iterator below would start before the beginning of a short name.
    if (name.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool hasAnyExtension(const std::string& name, std::initializer_list<std::string_view> suffixes) {
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [&](std::string_view s) { return endsWithIgnoringCase(name, s); });
}

// A missing token and an unquoted one give the same message, so callers need not check the token
// count first.
bool readName(const std::vector<Token>& tokens, std::size_t index, std::string& name, std::string& error) {
    if (index >= tokens.size() || !tokens[index].quoted) {
        error = "expected a file name in double quotes";
        return false;
    }
    name = tokens[index].text;
    // The cast keeps UTF-8 bytes from 0x80 upwards from counting as negative and thus as control
    // characters.
    const bool badChar = std::any_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
    // The name is later joined to the output directory as it stands, so separators are refused;
    // the ban on a leading dot also covers "." and "..".
    if (name.empty() || name.front() == '.' || badChar) {
        error = "'" + name + "' is not a plain file name";
        return false;
    }
    return true;
}

// Both limits are inclusive. On failure value may already hold a number that is out of range, so
// callers must give up on the entry.
bool readNumber(const std::vector<Token>& tokens, std::size_t index, int low, int high, const char* what,
                int& value, std::string& error) {
    if (index >= tokens.size() || tokens[index].quoted) {
        error = std::string("expected ") + what;
        return false;
    }
    const std::string& text = tokens[index].text;
    // from_chars accepts no leading blank or '+' and reports overflow through ec. It stops at the
    // first character that is no digit, so comparing end with the end of the text is what rejects
    // "64px".
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        error = std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                std::to_string(high) + ", not '" + text + "'";
        return false;
    }
    return true;
}

// index is the first token the caller has not used; anything from there on is an error, which
// catches misspelt options and surplus values.
bool expectEnd(const std::vector<Token>& tokens, std::size_t index, std::string& error) {
    if (index < tokens.size()) {
        error = "unexpected '" + tokens[index].text + "' at the end of the line";
        return false;
    }
    return true;
}

// The lookup is exact, so "Box" with a capital is unknown.
const std::map<std::string, PictureStyle, std::less<>> kStyles = {
    {"box", PictureStyle::Box},     {"margin", PictureStyle::Margin}, {"round", PictureStyle::Round},
    {"frame", PictureStyle::Frame}, {"strip", PictureStyle::Strip},   {"dot", PictureStyle::Dot},
};

// Token 0 is the keyword, so the name is at 1, the width at 2, the height at 3 and the optional
// style at 4.
bool parsePicture(const std::vector<Token>& t, AssetEntry& e, std::string& error) {
    e.kind = AssetKind::Picture;
    if (!readName(t, 1, e.name, error))
        return false;
    if (!hasAnyExtension(e.name, {".png", ".jpg", ".jpeg"})) {
        error = "picture '" + e.name + "' must end in .png or .jpg";
        return false;
    }
    if (!readNumber(t, 2, 1, 4096, "width", e.width, error) ||
        !readNumber(t, 3, 1, 4096, "height", e.height, error))
        return false;
    std::size_t next = 4;
    // A quoted token here can't be a style; it is left for expectEnd to report.
    if (next < t.size() && !t[next].quoted) {
        const auto style = kStyles.find(t[next].text);
        if (style == kStyles.end()) {
            error = "unknown picture style '" + t[next].text + "' (box, margin, round, frame, strip or dot)";
            return false;
        }
        e.style = style->second;
        ++next;
    }
    // Checked after the optional style, when e.style is final; without one it is still Box and a
    // JPEG passes. The other styles rely on transparency, which JPEG can't store.
    if (e.style != PictureStyle::Box && !endsWithIgnoringCase(e.name, ".png")) {
        error = "picture '" + e.name + "' has no alpha channel, so it can only be a box";
        return false;
    }
    return expectEnd(t, next, error);
}

bool parseSound(const std::vector<Token>& t, AssetEntry& e, std::string& error) {
    e.kind = AssetKind::Sound;
    // Set before the optional token is read, so leaving that token out keeps this value.
    e.durationMs = 250;
    if (!readName(t, 1, e.name, error))
        return false;
    if (!hasAnyExtension(e.name, {".mp3", ".wav", ".ogg"})) {
        error = "sound '" + e.name + "' must end in .mp3, .wav or .ogg";
        return false;
    }
    std::size_t next = 2;
    if (next < t.size() && !t[next].quoted) {
        // A bare token here must be a duration, so "long" or 5 fails at once with the permitted
        // range in the message.
        if (!readNumber(t, next, 20, 10000, "duration in milliseconds", e.durationMs, error))
            return false;
        ++next;
    }
    return expectEnd(t, next, error);
}

bool parseFont(const std::vector<Token>& t, AssetEntry& e, std::string& error) {
    e.kind = AssetKind::Font;
    if (!readName(t, 1, e.name, error))
        return false;
    if (!endsWithIgnoringCase(e.name, ".ttf")) {
        error = "font '" + e.name + "' must end in .ttf";
        return false;
    }
    return expectEnd(t, 2, error);
}

bool parseParticle(const std::vector<Token>& t, AssetEntry& e, std::string& error) {
    e.kind = AssetKind::Particle;
    if (!readName(t, 1, e.name, error))
        return false;
    if (!endsWithIgnoringCase(e.name, ".plist")) {
        error = "particle file '" + e.name + "' must end in .plist";
        return false;
    }
    // The size is tested first because t[2] exists only from three tokens on.
    if (t.size() < 3 || t[2].quoted || t[2].text != "texture") {
        error = "expected 'texture' after the particle file name";
        return false;
    }
    // This checks only the form of the texture name. Whether such a picture is listed can't be
    // known from one line, so checkPack decides that.
    if (!readName(t, 3, e.texture, error))
        return false;
    std::size_t next = 4;
    // Another bare word is not consumed, so expectEnd reports it as unexpected.
    if (next < t.size() && !t[next].quoted && t[next].text == "embed") {
        e.embedTexture = true;
        ++next;
    }
    return expectEnd(t, next, error);
}

} // namespace

bool Manifest::parseLine(std::string_view line, std::vector<AssetEntry>& out, std::string& error) {
    std::vector<Token> tokens;
    if (!tokenize(line, tokens, error))
        return false;
    // Success without an entry: callers must compare the size of out to tell a blank line from an
    // asset.
    if (tokens.empty())
        return true;
    if (tokens[0].quoted) {
        error = "expected picture, sound, font or particle at the start of the line";
        return false;
    }
    // The parsers fill this local entry, and it reaches out only on success, so a malformed line
    // leaves no half-filled asset behind.
    AssetEntry entry;
    const std::string& keyword = tokens[0].text;
    bool ok = false;
    if (keyword == "picture") {
        ok = parsePicture(tokens, entry, error);
    } else if (keyword == "sound") {
        ok = parseSound(tokens, entry, error);
    } else if (keyword == "font") {
        ok = parseFont(tokens, entry, error);
    } else if (keyword == "particle") {
        ok = parseParticle(tokens, entry, error);
    } else {
        error = "unknown keyword '" + keyword + "' (picture, sound, font or particle)";
    }
    if (ok)
        out.push_back(std::move(entry));
    return ok;
}

std::vector<AssetEntry> Manifest::parseFile(const std::filesystem::path& path,
                                            std::vector<std::string>& errors) {
    std::vector<AssetEntry> entries;
    std::ifstream in(path);
    if (!in) {
        // An unreadable file gives one message without a line number and an empty list.
        errors.push_back(path.string() + ": cannot be read");
        return entries;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string origin = path.string() + ":" + std::to_string(number);
        // A blank line also succeeds, so the size shows whether an entry was added. Without this
        // test a comment after an asset would overwrite that asset's origin.
        const std::size_t before = entries.size();
        std::string error;
        if (!Manifest::parseLine(line, entries, error))
            errors.push_back(origin + ": " + error);
        else if (entries.size() > before)
            entries.back().origin = origin;
    }
    return entries;
}

std::vector<std::string> Manifest::checkPack(const std::vector<AssetEntry>& entries) {
    std::vector<std::string> errors;
    // The pointers refer to elements of entries, which does not change during the call.
    std::map<std::string, const AssetEntry*> byName;
    for (const AssetEntry& e : entries) {
        // emplace keeps the entry already there, so each repeat is reported against the place of
        // the first listing.
        const auto [it, fresh] = byName.emplace(e.name, &e);
        if (!fresh)
            errors.push_back(e.origin + ": '" + e.name + "' is already listed at " + it->second->origin);
    }
    // A second pass, after all names are known, so a particle may come before its texture in the
    // manifest.
    for (const AssetEntry& e : entries) {
        if (e.kind != AssetKind::Particle)
            continue;
        // If a name is listed twice with different kinds, the first listing decides here.
        const auto it = byName.find(e.texture);
        if (it == byName.end() || it->second->kind != AssetKind::Picture)
            errors.push_back(e.origin + ": texture '" + e.texture + "' is not listed as a picture");
        else if (!endsWithIgnoringCase(e.texture, ".png"))
            errors.push_back(e.origin + ": texture '" + e.texture + "' must be a PNG picture");
    }
    return errors;
}
