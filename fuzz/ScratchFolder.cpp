#include "fuzz/FuzzTarget.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fuzz {

namespace {

std::string makeFolder() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const char* tmp = std::getenv("TMPDIR");
    const fs::path base =
        fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm") : fs::path(tmp ? tmp : "/tmp");
    std::string pattern = (base / "mirevale-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort(); // no scratch folder: nothing can be fuzzed
    std::atexit([] {
        std::error_code ignoredAtExit;
        fs::remove_all(scratchFolder(), ignoredAtExit);
    });
    return pattern + "/";
}

} // namespace

const std::string& scratchFolder() {
    // Never destroyed: the exit handler that removes the folder still reads it.
    static const std::string* folder = new std::string(makeFolder());
    return *folder;
}

} // namespace fuzz
