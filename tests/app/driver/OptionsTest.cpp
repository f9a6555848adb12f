/*
 * Feeds argument lists to Options::parse() and checks the options or the error text that comes
 * back. The result tests false when the command line is refused, and `error` then holds the
 * reason. The cases cover the defaults, a full command line, the help and the refusals.
 */
#include "app/driver/Options.h"

#include <gtest/gtest.h>

namespace {

TEST(Options, DefaultsToTheWindowAtTheDesignSize) {
    std::string error;
    // An empty list stands for the program started with no arguments, which must be valid and open
    // the window.
    auto options = Options::parse({}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_FALSE(options->headless);
    EXPECT_FALSE(options->hostMissing);
    EXPECT_EQ(options->width, 1024);
    EXPECT_EQ(options->height, 768);
    EXPECT_TRUE(options->assets.empty());
    EXPECT_TRUE(options->writable.empty());
    EXPECT_EQ(options->renderer, Options::Renderer::Sdl);
}

TEST(Options, ReadsEveryOption) {
    std::string error;
    // --assets appears twice with another option between, to show that its folders add up, while
    // the other options here are given once.
    auto options = Options::parse({"--headless", "--script", "run.txt", "--assets", "real", "--writable",
                                   "/tmp/w", "--assets", "more", "--size", "800x600", "--host-missing",
                                   "--frame-times", "times.txt", "--draw-frames", "--renderer", "gles"},
                                  error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->script, "run.txt");
    // The folders keep the order of the command line.
    EXPECT_EQ(options->assets, (std::vector<std::string>{"real", "more"}));
    EXPECT_EQ(options->writable, "/tmp/w");
    EXPECT_EQ(options->width, 800);
    EXPECT_EQ(options->height, 600);
    EXPECT_TRUE(options->hostMissing);
    EXPECT_EQ(options->frameTimes, "times.txt");
    EXPECT_TRUE(options->drawFrames);
    EXPECT_EQ(options->renderer, Options::Renderer::Gles);
}

TEST(Options, HelpNeedsNothingElse) {
    std::string error;
    // --headless without --script is refused in the table further down; --help lifts that rule.
    auto options = Options::parse({"--headless", "--help"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->help);
    EXPECT_NE(Options::usage().find("--script FILE"), std::string::npos);
}

TEST(Options, RejectsBadCommandLinesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // Each entry breaks one rule: an unknown word, an option missing its partner, a missing value
    // or a malformed one. A size needs two positive numbers and nothing after them, so a zero, a
    // negative number and a third part are refused. 99999 is refused as well, so the width has an
    // upper limit below it.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--headless"}, "--headless needs --script"},
        {{"--script", "x.txt"}, "add --headless"},
        {{"--headless", "--script"}, "--script needs a file"},
        {{"--assets"}, "--assets needs a folder"},
        {{"--writable"}, "--writable needs a folder"},
        {{"--size"}, "--size needs"},
        {{"--size", "1024"}, "not '1024'"},
        {{"--size", "0x768"}, "not '0x768'"},
        {{"--size", "1024x-5"}, "not '1024x-5'"},
        {{"--size", "10x10x10"}, "not '10x10x10'"},
        {{"--size", "wide"}, "not 'wide'"},
        {{"--size", "99999x768"}, "not '99999x768'"},
        {{"--frame-times"}, "--frame-times needs a file"},
        {{"--draw-frames"}, "--draw-frames is for headless mode"},
        {{"--renderer"}, "--renderer needs sdl or gles"},
        {{"--renderer", "vulkan"}, "--renderer wants sdl or gles, not 'vulkan'"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier reason from satisfying a later check.
        std::string error;
        EXPECT_FALSE(Options::parse(c.args, error)) << c.args[0];
        // `reason` is a fragment to be found in the message, so the wording around it may change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error;
    }
}

} // namespace
