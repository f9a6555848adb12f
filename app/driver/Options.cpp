/*
 * Turns the command-line words into an Options value, or into a one-line reason for refusing them.
 * parse walks the words once, taking the following word for options that need a value, and checks
 * how options go together only after the loop, so their order does not matter. A repeated option
 * overrides the earlier one, except that asset folders add up. The folder search for the
 * placeholder pack stands apart and reads no options.
 */
#include "app/driver/Options.h"

#include <charconv>
#include <filesystem>

namespace {

// Both numbers must fill their side of the first x completely: "1024x768" passes, while "x768",
// "1024x" and "1024x768x2" fail. A number too large for int fails as well. The outputs may already
// be changed when this returns false, so the caller must drop them then, as parse does by
// returning nothing.
bool parseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [widthEnd, widthError] = std::from_chars(begin, begin + x, width);
    if (widthError != std::errc() || widthEnd != begin + x)
        return false;
    auto [heightEnd, heightError] = std::from_chars(begin + x + 1, end, height);
    if (heightError != std::errc() || heightEnd != end)
        return false;
    constexpr int kLargest = 16384;
    // Signs are caught here: "-5x10" reads as a number but is not above zero.
    return width > 0 && height > 0 && width <= kLargest && height <= kLargest;
}

} // namespace

std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next word as the value and moves i onto it, so the loop does not read it as an
        // option: for "--size 800x600" at i = 0, i becomes 1 and the loop goes on at 2. The word
        // is taken as it stands, which lets "-" through. arg stays bound to the option's own word.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--host-missing") {
            options.hostMissing = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--script") {
            const std::string* file = value("a file (or - for standard input)");
            if (!file)
                return std::nullopt;
            options.script = *file;
        } else if (arg == "--assets") {
            const std::string* dir = value("a folder");
            if (!dir)
                return std::nullopt;
            options.assets.push_back(*dir);
        } else if (arg == "--writable") {
            const std::string* dir = value("a folder");
            if (!dir)
                return std::nullopt;
            options.writable = *dir;
        } else if (arg == "--frame-times") {
            const std::string* file = value("a file (or - for standard output)");
            if (!file)
                return std::nullopt;
            options.frameTimes = *file;
        } else if (arg == "--renderer") {
            const std::string* name = value("sdl or gles");
            if (!name)
                return std::nullopt;
            // Other names are refused here, so the choice below needs to test for gles alone.
            if (*name != "sdl" && *name != "gles") {
                error = "--renderer wants sdl or gles, not '" + *name + "'";
                return std::nullopt;
            }
            options.renderer = *name == "gles" ? Renderer::Gles : Renderer::Sdl;
        } else if (arg == "--draw-frames") {
            options.drawFrames = true;
        } else if (arg == "--size") {
            const std::string* size = value("WIDTHxHEIGHT, e.g. 1024x768");
            if (!size)
                return std::nullopt;
            if (!parseSize(*size, options.width, options.height)) {
                error = "--size wants WIDTHxHEIGHT in whole pixels (1 to 16384), e.g. 1024x768, not '" +
                        *size + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + arg + "' (see --help)";
            return std::nullopt;
        }
    }
    // Help skips the checks between options, so it works beside an incomplete set such as
    // --headless without a script. An unknown option or a missing value has already failed in the
    // loop, even after --help.
    if (options.help)
        return options;
    // An empty script name counts as none given.
    if (options.headless && options.script.empty()) {
        error = "--headless needs --script FILE (or --script - for standard input)";
        return std::nullopt;
    }
    if (!options.headless && !options.script.empty()) {
        error = "--script runs only in headless mode: add --headless";
        return std::nullopt;
    }
    if (!options.headless && options.drawFrames) {
        error = "--draw-frames is for headless mode (the window draws every frame): add --headless";
        return std::nullopt;
    }
    return options;
}

// Kept in step with parse by hand: a new option or a changed default size must be entered here
// too.
std::string Options::usage() {
    return "usage: mirevale [options]\n"
           "       mirevale --headless --script FILE|- [options]\n"
           "\n"
           "Plays the game in a window (the default), or headless from a script, writing a transcript\n"
           "of every outside effect to standard output.\n"
           "\n"
           "  --headless         no window and no sound device; needs --script\n"
           "  --script FILE      the script to run, one line at a time; - reads standard input\n"
           "  --assets DIR       an asset folder searched before the placeholder pack; repeatable,\n"
           "                     earlier folders first\n"
           "  --writable DIR     the writable folder (persisted settings, screenshots)\n"
           "  --size WxH         the frame size in pixels (default 1024x768)\n"
           "  --host-missing     the in-process host offers no method at all\n"
           "  --renderer NAME    what draws: sdl (the default; software when headless) or gles\n"
           "                     (OpenGL ES 2: the window's own context; headless, an EGL pbuffer)\n"
           "  --frame-times FILE when the run ends, writes each frame's step and draw time in ms and\n"
           "                     their median, 99th percentile and worst; - is standard output\n"
           "  --draw-frames      headless: draws every stepped frame offscreen, as the window does\n"
           "  --help             this text\n";
}

// The lookups take an error code, so a folder that is missing or cannot be read counts as not
// found instead of throwing.
std::string Options::placeholderDir() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    if (fs::is_directory(MIREVALE_ASSET_DIR, ignored))
        return MIREVALE_ASSET_DIR;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    // For a program at /opt/game/bin/mirevale this tries /opt/game/bin/assets, then
    // /opt/game/assets.
    for (const fs::path& candidate :
         {program.parent_path() / "assets", program.parent_path().parent_path() / "assets"}) {
        if (fs::is_directory(candidate, ignored))
            return candidate.string();
    }
    // With no folder found, the build path is still returned, so the caller gets a path that may
    // not exist.
    return MIREVALE_ASSET_DIR;
}
