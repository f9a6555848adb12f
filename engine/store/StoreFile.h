#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// The store's file format, one value a line, written whole or not at all:
//   mirevale-store 1
//   float 0.910000026 Scale_Ratio
//   bool false Ad_Gravity_Bottom
//   end
// The key is the rest of the line (blanks allowed; backslash, CR and LF escaped as \\, \r, \n).
// Floats carry 9 significant digits so that they read back exactly. A file without its last
// "end" line was cut short and counts as corrupt. Lines may end in CR LF (a file edited on Windows).
class StoreFile {
public:
    using Values = std::map<std::string, std::variant<float, bool>>;

    // Far above any real store (a few hundred bytes), far below what would hurt to read.
    static constexpr std::size_t kSizeLimit = 1 << 20;

    static std::string serialize(const Values& values);
    // The values, or nothing with `error` saying why the text is not a store file.
    static std::optional<Values> parse(const std::string& text, std::string& error);
    // The text of the file at `path`, read without blocking: only a regular file of at most kSizeLimit
    // bytes. Nothing with `missing` set when there is no file; nothing with `error` set when it cannot be
    // read or is something else (a folder, a FIFO, a device, a file too large).
    static std::optional<std::string> read(const std::string& path, bool& missing, std::string& error);
};

} // namespace engine
