/*
 * Turns one line of text into a ScriptCommand. parseLine strips the comment, splits the rest into
 * words and picks a branch by the first word; a branch checks how many words there are before it
 * reads an argument by index. Numbers are read from single words, but free text is taken from the
 * uncommented line, so that its inner blanks survive. Nothing is kept between calls, so lines can
 * be parsed in any order.
 */
#include "app/headless/Script.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {

constexpr int kFramesPerSecond = 60;
// A day of frames is more than any script needs and keeps frame counts well inside int.
constexpr double kLongestWait = 24.0 * 60 * 60;

// A carriage return is a blank too: the end of a line of a Windows file, never part of a word.
constexpr const char* kBlanks = " \t\r";
// Error texts quote no more of a word than this.
constexpr std::size_t kQuotedPrefix = 40;

// These are the same characters as in kBlanks, and the two must change together, or a `#` could
// begin a comment where no word starts.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The line without its comment: a `#` that starts a word begins it.
std::string withoutComment(const std::string& line) {
    // `dump #x` is cut at index 5 and leaves `dump `; `shot a#1.png` keeps its `#`, because the
    // character before it is no blank.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1])))
            return line.substr(0, i);
    }
    return line;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    for (std::size_t at = text.find_first_not_of(kBlanks); at != std::string::npos;) {
        // For the last word `end` is npos; the length is then huge and substr stops at the end of
        // the text.
        const std::size_t end = text.find_first_of(kBlanks, at);
        result.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? end : text.find_first_not_of(kBlanks, end);
    }
    return result;
}

// The whole word must be the number: from_chars skips no blanks and ignores the locale, and the
// test of `last` refuses leftovers, so `12x` fails, as does `1.5` for an int. A number out of
// range fails too.
template <class T> bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end;
}

// The text after the first `skip` words, with its outer blanks trimmed.
std::string restAfterWords(const std::string& text, int skip) {
    // `at` ends just behind the last skipped word. For `shot  my pic.png` with one word skipped it
    // is 4, the text begins at 6, and the result is `my pic.png` with its inner blank.
    std::size_t at = 0;
    for (int i = 0; i < skip; ++i) {
        at = text.find_first_not_of(kBlanks, at);
        at = text.find_first_of(kBlanks, at);
        if (at == std::string::npos)
            return "";
    }
    const std::size_t begin = text.find_first_not_of(kBlanks, at);
    if (begin == std::string::npos)
        return "";
    // This cannot be npos, since `begin` has already found a character that is no blank.
    const std::size_t end = text.find_last_not_of(kBlanks);
    return text.substr(begin, end - begin + 1);
}

} // namespace

std::string Script::quote(const std::string& text) {
    if (text.size() <= kQuotedPrefix)
        return "'" + text + "'";
    // Cut before a UTF-8 continuation byte, so that no character is split.
    std::size_t cut = kQuotedPrefix;
    // text[cut] is the first byte left out. A two-byte character at bytes 39 and 40 moves the cut
    // from 40 to 39, so it is dropped whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
        --cut;
    return "'" + text.substr(0, cut) + "...'";
}

std::optional<ScriptCommand> Script::parseLine(const std::string& line, std::string& error) {
    using Kind = ScriptCommand::Kind;
    // Cleared first, so that a message from an earlier line is not taken for one about this line.
    error.clear();
    const std::string text = withoutComment(line);
    const std::vector<std::string> w = words(text);
    if (w.empty())
        return std::nullopt;
    const std::string& name = w[0];
    ScriptCommand command;
    auto fail = [&](const std::string& why) -> std::optional<ScriptCommand> {
        error = why;
        return std::nullopt;
    };
    auto wantArgs = [&](std::size_t count, const char* usage) {
        // The command's own name is in `w` too, hence the one more. The error is set here, so
        // callers just return nothing instead of using `fail`.
        if (w.size() != count + 1) {
            error = quote(name) + " takes " + usage;
            return false;
        }
        return true;
    };

    if (name == "frames") {
        if (!wantArgs(1, "one whole number of frames: frames N"))
            return std::nullopt;
        // `frames 0` is valid and steps nothing; `frames 1.5` fails because the int stops at the
        // point.
        if (!parseNumber(w[1], command.count) || command.count < 0)
            return fail("frames wants a whole number of frames, 0 or more, not " + quote(w[1]));
        command.kind = Kind::Frames;
        return command;
    }
    if (name == "wait") {
        if (!wantArgs(1, "a number of seconds: wait SECONDS"))
            return std::nullopt;
        double seconds = 0;
        // The negated test also refuses NaN, which `seconds < 0` would let through. The upper
        // limit refuses infinity and keeps the count at or below 86400 * 60 = 5184000 frames.
        if (!parseNumber(w[1], seconds) || !(seconds >= 0) || seconds > kLongestWait)
            return fail("wait wants seconds from 0 to 86400, not " + quote(w[1]));
        command.kind = Kind::Frames;
        command.count = framesFor(seconds);
        return command;
    }
    if (name == "down" || name == "move" || name == "up" || name == "tap") {
        if (!wantArgs(2, "a design point: X Y"))
            return std::nullopt;
        // from_chars reads `inf` and `nan` as numbers, so they have to be refused separately.
        if (!parseNumber(w[1], command.x) || !parseNumber(w[2], command.y) || !std::isfinite(command.x) ||
            !std::isfinite(command.y))
            return fail(quote(name) + " wants two numbers X Y, not " + quote(w[1] + " " + w[2]));
        command.kind = name == "down"   ? Kind::Down
                       : name == "move" ? Kind::Move
                       : name == "up"   ? Kind::Up
                                        : Kind::Tap;
        return command;
    }
    if (name == "back" || name == "background" || name == "foreground" || name == "dump" || name == "state" ||
        name == "store") {
        if (!wantArgs(0, "no arguments"))
            return std::nullopt;
        command.kind = name == "back"         ? Kind::Back
                       : name == "background" ? Kind::Background
                       : name == "foreground" ? Kind::Foreground
                       : name == "dump"       ? Kind::Dump
                       : name == "state"      ? Kind::State
                                              : Kind::Store;
        return command;
    }
    if (name == "host") {
        command.kind = Kind::Host;
        if (w.size() < 2)
            return fail(
                "'host' wants a callback: ScaleMyView TEXT, saveShareCallback, isAdColonyAdAvailable or "
                "AdColonyVideoShown");
        command.text = w[1];
        if (command.text == "ScaleMyView") {
            command.argument = restAfterWords(text, 2);
            if (command.argument.empty())
                return fail("'host ScaleMyView' wants the percent text: host ScaleMyView 90");
            return command;
        }
        if (command.text == "saveShareCallback" || command.text == "isAdColonyAdAvailable" ||
            command.text == "AdColonyVideoShown") {
            if (w.size() != 2)
                return fail("'host " + command.text + "' takes no arguments");
            return command;
        }
        return fail("unknown host callback " + quote(command.text) +
                    " (ScaleMyView, saveShareCallback, isAdColonyAdAvailable, AdColonyVideoShown)");
    }
    if (name == "level") {
        if (!wantArgs(1, "a level number: level N"))
            return std::nullopt;
        // Negative numbers pass here; whether a level exists is found out only when the command
        // runs.
        if (!parseNumber(w[1], command.count))
            return fail("level wants a whole level number, not " + quote(w[1]));
        command.kind = Kind::Level;
        return command;
    }
    if (name == "shot") {
        command.kind = Kind::Shot;
        // A file name may hold blanks, but a `#` after a blank ends it.
        command.text = restAfterWords(text, 1);
        if (command.text.empty())
            return fail("'shot' wants a PNG file: shot FILE");
        return command;
    }
    return fail("unknown command " + quote(name));
}

int Script::framesFor(double seconds) {
    // Halves round away from zero: 0.01 s is 0.6 and gives one frame, 0.005 s is 0.3 and gives
    // none. The cast relies on the limit that parseLine puts on `seconds`; another caller has to
    // keep the result within int.
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}
