// The headless script language: every line of the input parsed; a line gives a command, an error, or
// (blank, comment) neither, and an error line stays short whatever the line.
#include "fuzz/FuzzTarget.h"

#include "app/headless/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t begin = 0; begin <= text.size();) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        std::string error = "stale";
        const std::optional<ScriptCommand> command =
            Script::parseLine(text.substr(begin, end - begin), error);
        if (command && !error.empty())
            __builtin_trap();
        if (error.size() > 300)
            __builtin_trap(); // errors quote only short prefixes
        if (command && command->kind == ScriptCommand::Kind::Frames && command->count < 0)
            __builtin_trap();
        begin = end + 1;
    }
    return 0;
}
