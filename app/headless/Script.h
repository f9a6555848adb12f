#pragma once
#include <optional>
#include <string>

// One line of a headless script, parsed.
struct ScriptCommand {
    enum class Kind {
        Frames, // count
        Down,   // x, y (design point, origin bottom left)
        Move,   // x, y
        Up,     // x, y
        Tap,    // x, y: down, then up at once
        Back,
        Background,
        Foreground,
        Host,  // text: the callback's name; argument: ScaleMyView's percent text
        Level, // count: the level number
        Dump,
        State,
        Store,
        Shot, // text: the PNG file
    };
    Kind kind = Kind::Frames;
    int count = 0;
    float x = 0, y = 0;
    std::string text;
    std::string argument;
};

// The script language: one command a line; `#` at the start of a word begins a comment; blank lines do
// nothing. Blanks are spaces, tabs and carriage returns, so a file with Windows line endings runs as it
// would with Unix ones.
class Script {
public:
    Script() = delete;
    // The command of one line, or nothing for a blank or comment line. A bad line sets `error` (without
    // the line number) and gives nothing; check `error` to tell the two apart.
    static std::optional<ScriptCommand> parseLine(const std::string& line, std::string& error);
    // `text` in single quotes for an error line, cut to a short prefix and "..." when it is long.
    static std::string quote(const std::string& text);
    // Whole frames of 1/60 s nearest to `seconds`.
    static int framesFor(double seconds);
};
