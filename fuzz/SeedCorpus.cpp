// Writes the seed corpus of every fuzz target: fuzz_seeds ASSET_FOLDER OUT_FOLDER. The particle seeds
// are the placeholder pack's description files; the others are what the game itself writes and reads.
#include "engine/store/StoreFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Writes in binary mode, so that line ends reach the file byte for byte, and replaces a file of
// the same name.
void write(const fs::path& folder, const std::string& name, const std::string& contents) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << contents;
}

// Puts a carriage return before each line feed, so that one text gives seeds with both kinds of
// line end.
std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// The road from the splash screen to the main menu, with a squeeze and a screenshot, and every other
// kind of line once.
const char* const kScript = "frames 1\n"
                            "tap 538 203        # the play picture\n"
                            "frames 1           # the main menu takes over\n"
                            "host ScaleMyView 90\n"
                            "wait 0.5           # the squeeze runs over 0.5 s\n"
                            "state\n"
                            "shot main-menu.png\n"
                            "down 100 200\nmove 110.5 -3e2\nup 1 2\nback\nbackground\nforeground\n"
                            "host saveShareCallback\nhost isAdColonyAdAvailable\nhost AdColonyVideoShown\n"
                            "level 7\ndump\nstore\n\n   # comment\n";

} // namespace

// Empties the output folder, then fills one subfolder for each kind of input. Returns 2 for a
// wrong number of arguments and 1 when no particle file is found.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fuzz_seeds ASSET_FOLDER OUT_FOLDER\n";
        return 2;
    }
    const fs::path assets = argv[1];
    const fs::path out = argv[2];
    std::error_code error;
    // Seeds of an earlier run would otherwise linger. OUT_FOLDER must not contain the assets,
    // since they are read only after this.
    fs::remove_all(out, error);

    int particles = 0;
    // Subfolders are not searched. If the folder cannot be opened, the error code keeps the
    // iterator from throwing, the loop runs zero times and the count check below ends the program.
    for (const auto& entry : fs::directory_iterator(assets, error)) {
        if (entry.path().extension() == ".plist") {
            fs::create_directories(out / "particles");
            fs::copy_file(entry.path(), out / "particles" / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
            ++particles;
        }
    }
    if (particles == 0) {
        std::cerr << "fuzz_seeds: no particle files in " << assets << "\n";
        return 1;
    }

    using engine::StoreFile;
    const std::string launch = StoreFile::serialize({{"Scale_Ratio", 1.0f}, {"Ad_Gravity_Bottom", false}});
    const std::string played = StoreFile::serialize(
        {{"Scale_Ratio", 0.91f}, {"Ad_Gravity_Bottom", true}, {"isAdColonyAdAvailable", true}});
    write(out / "store", "launch", launch);
    write(out / "store", "played", played);
    write(out / "store", "played-crlf", withCrLf(played));
    // One key with blanks, a line feed, a backslash and a carriage return seeds the parser with
    // what serialize() makes of them.
    write(out / "store", "odd-keys", StoreFile::serialize({{"key with blanks\nand \\ a break\r", -2.5f}}));

    write(out / "script", "road", kScript);
    write(out / "script", "road-crlf", withCrLf(kScript));

    // Numbers the files from 1 in list order: "90" goes to report-1, the empty text to report-8.
    // 2147483648 is one more than a signed 32-bit int can hold.
    int reports = 0;
    for (const char* report : {"90", "100", "99", "-50", "0", " +12 px", "2147483648", ""})
        write(out / "banner", "report-" + std::to_string(++reports), report);
    return 0;
}
