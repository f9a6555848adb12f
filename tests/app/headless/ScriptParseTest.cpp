/*
 * Checks how one script line becomes a command, without running anything. parseLine has three
 * outcomes: a command, no command with an empty error for a blank or comment line, and no command
 * with a reason for a bad one. Tables of lines cover each outcome, and further tests cover the
 * rounding of waits and the shortening of long words in errors. Line numbers play no part at this
 * level.
 */
#include "app/headless/Script.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptCommand::Kind;

// For lines that must parse. A refused line is reported with its error and gives a default
// command, so the caller's remaining checks still run.
ScriptCommand parsed(const std::string& line) {
    std::string error;
    std::optional<ScriptCommand> command = Script::parseLine(line, error);
    EXPECT_TRUE(command) << line << ": " << error;
    return command.value_or(ScriptCommand{});
}

TEST(ScriptParse, ReadsEveryKindOfLine) {
    // The defaults let a case stop at the last field it cares about; the fields left out are still
    // compared.
    struct Case {
        std::string line;
        Kind kind;
        int count = 0;
        float x = 0, y = 0;
        std::string text = "";
        std::string argument = "";
    };
    // "wait 2" has no kind of its own: it becomes 120 frames, 60 to the second. "host ScaleMyView
    // 9 0 " keeps the blank inside "9 0" but not those around it. A '#' starts a comment after a
    // blank, but inside "a#b.png" it belongs to the name. "level 0" is well formed here, and
    // whether such a level exists is not the parser's concern.
    const Case cases[] = {
        {"frames 12", Kind::Frames, 12},
        {"frames 0", Kind::Frames, 0},
        {"wait 2", Kind::Frames, 120},
        {"down 538 203", Kind::Down, 0, 538, 203},
        {"move -4.5 1e3", Kind::Move, 0, -4.5f, 1000},
        {"up 1.25 0", Kind::Up, 0, 1.25f, 0},
        {"tap 538 203", Kind::Tap, 0, 538, 203},
        {"back", Kind::Back},
        {"background", Kind::Background},
        {"foreground", Kind::Foreground},
        {"host ScaleMyView 90", Kind::Host, 0, 0, 0, "ScaleMyView", "90"},
        {"host ScaleMyView  9 0 ", Kind::Host, 0, 0, 0, "ScaleMyView", "9 0"},
        {"host saveShareCallback", Kind::Host, 0, 0, 0, "saveShareCallback"},
        {"host isAdColonyAdAvailable", Kind::Host, 0, 0, 0, "isAdColonyAdAvailable"},
        {"host AdColonyVideoShown", Kind::Host, 0, 0, 0, "AdColonyVideoShown"},
        {"level 7", Kind::Level, 7},
        {"level 0", Kind::Level, 0},
        {"dump", Kind::Dump},
        {"state", Kind::State},
        {"store", Kind::Store},
        {"shot out/main menu.png", Kind::Shot, 0, 0, 0, "out/main menu.png"},
        {"  \ttap 1 2  # the play picture", Kind::Tap, 0, 1, 2},
        {"shot a#b.png", Kind::Shot, 0, 0, 0, "a#b.png"},
        // A carriage return (a line of a Windows file) is a blank like any other.
        {"shot a.png \r", Kind::Shot, 0, 0, 0, "a.png"},
        {"host ScaleMyView 90\r", Kind::Host, 0, 0, 0, "ScaleMyView", "90"},
        {"tap 1 2 \r", Kind::Tap, 0, 1, 2},
        {"frames 3\t#\r", Kind::Frames, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptCommand command = parsed(c.line);
        EXPECT_EQ(command.kind, c.kind);
        // Fields the command does not use are checked too, so a value that strays into one of them
        // fails.
        EXPECT_EQ(command.count, c.count);
        EXPECT_FLOAT_EQ(command.x, c.x);
        EXPECT_FLOAT_EQ(command.y, c.y);
        EXPECT_EQ(command.text, c.text);
        EXPECT_EQ(command.argument, c.argument);
    }
}

TEST(ScriptParse, BlankAndCommentLinesAreNoCommand) {
    for (const std::string line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"}) {
        // Starts non-empty to prove that parseLine clears it; the empty error is what tells a
        // blank line from a bad one.
        std::string error = "stale";
        EXPECT_FALSE(Script::parseLine(line, error)) << line;
        EXPECT_EQ(error, "") << line;
    }
}

TEST(ScriptParse, WaitRoundsToTheNearestWholeFrame) {
    // At 60 frames a second 0.008 gives 0.48 and rounds to 0, while 0.0084 gives 0.504 and rounds
    // to 1. 1.99 gives 119.4, so 119. 2.8 must give exactly 168, which cutting off the fraction
    // could miss if the product fell just below.
    const std::pair<const char*, int> cases[] = {
        {"wait 0", 0},     {"wait 0.008", 0},  {"wait 0.0084", 1},  {"wait 0.5", 30},
        {"wait 2.8", 168}, {"wait 1.99", 119}, {"wait 180", 10800},
    };
    for (const auto& [line, frames] : cases)
        EXPECT_EQ(parsed(line).count, frames) << line;
}

TEST(ScriptParse, BadLinesSayWhy) {
    // Each reason is a piece of the message, not the whole. "wait 1e9" is a readable number but
    // too long a wait, and "nan" is no usable coordinate. A bad point is quoted with both its
    // parts, as in 'x 2'. A shot followed only by blanks or a carriage return counts as having no
    // file.
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"frames", "'frames' takes one whole number"},
        {"frames 1 2", "'frames' takes one whole number"},
        {"frames -1", "not '-1'"},
        {"frames 2.5", "not '2.5'"},
        {"frames ten", "not 'ten'"},
        {"wait -1", "not '-1'"},
        {"wait soon", "not 'soon'"},
        {"wait 1e9", "not '1e9'"},
        {"tap 1", "'tap' takes a design point"},
        {"down 1 2 3", "'down' takes a design point"},
        {"move x 2", "not 'x 2'"},
        {"up 1 nan", "not '1 nan'"},
        {"back now", "'back' takes no arguments"},
        {"dump all", "'dump' takes no arguments"},
        {"host", "'host' wants a callback"},
        {"host ScaleMyView", "wants the percent text"},
        {"host saveShareCallback 1", "takes no arguments"},
        {"host showMore", "unknown host callback 'showMore'"},
        {"level", "'level' takes a level number"},
        {"level one", "not 'one'"},
        {"shot", "'shot' wants a PNG file"},
        {"shot \r", "'shot' wants a PNG file"},
        {"shot\t\r", "'shot' wants a PNG file"},
    };
    for (const auto& [line, reason] : cases) {
        std::string error;
        EXPECT_FALSE(Script::parseLine(line, error)) << line;
        // On failure the full message is printed beside the line, since only part of it is
        // compared.
        EXPECT_NE(error.find(reason), std::string::npos) << line << " -> " << error;
    }
}

TEST(ScriptParse, ErrorsQuoteOnlyAShortPrefixOfALongWord) {
    const std::string word(100000, 'x');
    // An é (two bytes) across the cut at 40 bytes.
    const std::string accented = std::string(39, 'a') + "\xc3\xa9" + std::string(50, 'b');
    // A word is cut after 40 bytes and marked with dots; one of exactly 40 stays whole. In the
    // accented word the two-byte letter fills bytes 40 and 41, so the cut moves back to 39 rather
    // than leave half a character.
    const std::pair<std::string, std::string> cases[] = {
        {word, "unknown command '" + std::string(40, 'x') + "...'"},
        {"frames " + word,
         "frames wants a whole number of frames, 0 or more, not '" + std::string(40, 'x') + "...'"},
        {"host " + word, "unknown host callback '" + std::string(40, 'x') + "...'"},
        {accented, "unknown command '" + std::string(39, 'a') + "...'"},
        {std::string(40, 'y'), "unknown command '" + std::string(40, 'y') + "'"},
    };
    for (const auto& [line, expected] : cases) {
        std::string error;
        EXPECT_FALSE(Script::parseLine(line, error));
        // Compares only the start, because a message may go on after the quoted word.
        EXPECT_EQ(error.substr(0, expected.size()), expected);
        // Keeps the 100000-byte word from reaching the message by some other route.
        EXPECT_LT(error.size(), 200u);
    }
}

} // namespace
