/*
 * Looks up asset names with FileUtils across folders made on disk and checks which full path comes
 * back. An empty result is the answer for anything not found. The later tests cover the writable
 * path: its closing slash, its creation on demand and its default under XDG_DATA_HOME. FileUtils
 * is a single shared instance, so each test starts by setting the search paths afresh.
 */
#include "tests/support/engine/EngineFixture.h"

#include "engine/base/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Two asset folders under the test's writable directory.
class FilesTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        // Comes first because the folders below are built from writableDir().
        EngineFixture::SetUp();
        first = writableDir() + "first";
        // This path ends in a slash and the first does not, so lookups must join names correctly
        // in either form.
        second = writableDir() + "second with blanks/";
        fs::create_directories(first);
        fs::create_directories(second);
        files().setSearchPaths({first, second});
    }
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // next lookup.
    static void touch(const std::string& path) { std::ofstream(path) << "x"; }
    static engine::FileUtils& files() { return engine::FileUtils::instance(); }

    std::string first;
    std::string second;
};

TEST_F(FilesTest, EarlierSearchPathsWin) {
    touch(first + "/both.png");
    touch(second + "both.png");
    touch(second + "Btn Press (1).mp3");
    EXPECT_EQ(files().fullPathFor("both.png"), first + "/both.png");
    EXPECT_EQ(files().fullPathFor("Btn Press (1).mp3"), second + "Btn Press (1).mp3");
    EXPECT_TRUE(files().isFileExist("Btn Press (1).mp3"));
    EXPECT_EQ(files().fullPathFor("missing.png"), "");
    EXPECT_EQ(files().fullPathFor(""), "");
    fs::create_directories(first + "/folder.png");
    EXPECT_EQ(files().fullPathFor("folder.png"), "") << "a folder is not an asset";

    files().addSearchPath(writableDir());
    touch(writableDir() + "last.png");
    EXPECT_EQ(files().searchPaths().size(), 3u);
    EXPECT_EQ(files().fullPathFor("last.png"), writableDir() + "last.png");
}

TEST_F(FilesTest, AbsolutePathsStandAsTheyAre) {
    // The file lies beside the two search folders, not inside them, so only its absolute path can
    // find it.
    const std::string absolute = writableDir() + "elsewhere (2).png";
    touch(absolute);
    EXPECT_EQ(files().fullPathFor(absolute), absolute);
    EXPECT_EQ(files().fullPathFor(writableDir() + "nothing.png"), "");
}

TEST_F(FilesTest, WritablePathEndsInASlashAndIsCreated) {
    // Neither folder level exists yet and the slash is left out; the getter has to supply both.
    files().setWritablePath(writableDir() + "deep/save");
    const std::string path = files().getWritablePath();
    EXPECT_EQ(path, writableDir() + "deep/save/");
    EXPECT_TRUE(fs::is_directory(path));
    files().setWritablePath(writableDir() + "slash/");
    EXPECT_EQ(files().getWritablePath(), writableDir() + "slash/");
}

TEST_F(FilesTest, DefaultWritablePathFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned; afterwards the
    // pointer serves only as a null check.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", (writableDir() + "xdg").c_str(), 1);
    files().setApplicationName("mirevale");
    // Drops the search paths from SetUp and the writable path, so the next call works out the
    // default from the changed environment.
    files().reset();
    EXPECT_TRUE(files().searchPaths().empty());
    const std::string path = files().getWritablePath();
    // The environment belongs to the whole process, so it is put back before the checks. A
    // variable that was unset must be unset again, not left empty.
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(path, writableDir() + "xdg/mirevale/");
    EXPECT_TRUE(fs::is_directory(path));
}

} // namespace
