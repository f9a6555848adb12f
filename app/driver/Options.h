#pragma once
#include <optional>
#include <string>
#include <vector>

// The program's command line, parsed.
struct Options {
    bool headless = false;
    bool help = false;
    bool hostMissing = false;
    std::string script;              // a file, or "-" for standard input; headless only
    std::vector<std::string> assets; // searched in this order, before the placeholder pack
    std::string writable;            // empty: the engine's default writable directory
    std::string frameTimes;          // the frame-time report: a file, "-" for standard output, "" none
    bool drawFrames = false;         // headless: draw every stepped frame offscreen, as the window does
    enum class Renderer { Sdl, Gles };
    Renderer renderer = Renderer::Sdl; // what draws: SDL2 (software headless), or OpenGL ES 2
    int width = 1024;
    int height = 768;

    // The options of argv[1..]; nothing, with `error` set to a one-line reason, when they are not valid.
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
    // The --help text, several lines.
    static std::string usage();
    // The folder of the placeholder pack: the build tree's, else an "assets" folder beside the program
    // or beside its folder.
    static std::string placeholderDir();
};
