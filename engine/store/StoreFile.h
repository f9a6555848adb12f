#pragma once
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
// "end" line was cut short and counts as corrupt.
class StoreFile {
public:
    using Values = std::map<std::string, std::variant<float, bool>>;

    static std::string serialize(const Values& values);
    // The values, or nothing with `error` saying why the text is not a store file.
    static std::optional<Values> parse(const std::string& text, std::string& error);
    // Writes PATH.tmp, syncs it, and renames it over PATH; on failure PATH is untouched and
    // `error` names the step that failed.
    static bool writeAtomically(const std::string& path, const std::string& contents, std::string& error);
};

} // namespace engine
