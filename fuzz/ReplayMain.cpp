// Runs fuzz inputs through a target without libFuzzer, so that any compiler's build replays the seed
// corpus and the crash inputs found so far as an ordinary test:
//   replay_NAME CORPUS_FOLDER [MORE_FILES_OR_FOLDERS...]
// The first folder must hold inputs; later ones may be missing (no crash found yet).
#include "fuzz/FuzzTarget.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputsUnder(const fs::path& where) {
    std::vector<fs::path> files;
    std::error_code error;
    if (fs::is_regular_file(where, error))
        return {where};
    if (!fs::is_directory(where, error))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(where, error)) {
        if (entry.is_regular_file(error) && entry.path().filename().string().front() != '.')
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " CORPUS_FOLDER [FILES_OR_FOLDERS...]\n";
        return 2;
    }
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::vector<fs::path> files = inputsUnder(argv[i]);
        if (i == 1 && files.empty()) {
            std::cerr << "no inputs in " << argv[i] << "\n";
            return 1;
        }
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
            std::cerr << "replaying " << file.string() << "\n";
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::cout << "replayed " << replayed << " inputs\n";
    return 0;
}
