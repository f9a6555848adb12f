#pragma once
#include <cstddef>
#include <string>

namespace engine {

// Whole-file writes that a reader (or a crash) sees complete or not at all: the bytes go to PATH.tmp,
// which is synced to disk and renamed over PATH; then the folder is synced so that the rename lasts too.
class AtomicFile {
public:
    AtomicFile() = delete;
    // True when PATH holds the bytes. On failure PATH is untouched, no temporary file is left and `error`
    // names the step that failed with the system's reason ("cannot create the temporary file: ...").
    static bool write(const std::string& path, const void* data, std::size_t size, std::string& error);
    static bool write(const std::string& path, const std::string& contents, std::string& error) {
        return write(path, contents.data(), contents.size(), error);
    }
};

} // namespace engine
