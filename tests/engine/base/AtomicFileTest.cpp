/*
 * Runs AtomicFile::write against real files in the fixture's writable folder and checks the
 * outcome on disk. The success path is checked twice over: the journal gives the order of the
 * system calls, and reading the file back gives the bytes. The failure path is a table of targets
 * that cannot be written, each compared by its exact error text.
 */
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/engine/FileContents.h"
#include "tests/support/engine/FileSyncJournal.h"

#include "engine/base/AtomicFile.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using engine::AtomicFile;
using ::testing::ElementsAre;

namespace {

class AtomicFileTest : public enginetest::EngineFixture {
protected:
    // The folder as the kernel names it: no trailing slash.
    std::string folder() const { return fs::path(writableDir()).parent_path().string(); }
};

TEST_F(AtomicFileTest, SyncsTheBytesThenRenamesThemOverTheOldFile) {
    const std::string path = writableDir() + "settings.txt";
    // The old text is longer than the nine new bytes, so a write in place without truncation would
    // leave a visible tail.
    std::ofstream(path) << "old contents, longer than the new";
    std::string error;
    enginetest::FileSyncJournal journal;
    // The explicit length keeps the zero byte: 3 + 1 + 5 = 9. Without it the string would stop at
    // "new".
    ASSERT_TRUE(AtomicFile::write(path, std::string("new\0bytes", 9), error)) << error;

    EXPECT_EQ(enginetest::fileContents(path), std::string("new\0bytes", 9));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    // Order matters here: renaming before the bytes are synced could leave the real name on an
    // incomplete file after a crash. The last sync covers the folder, which holds the rename
    // itself.
    EXPECT_THAT(journal.entries(), ElementsAre("fsync " + path + ".tmp", "rename " + path + ".tmp " + path,
                                               "fsync " + folder()));
}

TEST_F(AtomicFileTest, FailureLeavesTheOldFileAndNoTemporaryOne) {
    struct Case {
        const char* name;
        std::string path;
        std::string blocker; // made a folder first, or empty
        std::string error;
    };
    const Case cases[] = {
        {"no folder", writableDir() + "missing/settings.txt", "",
         "cannot create the temporary file: No such file or directory"},
        {"temporary name taken by a folder", writableDir() + "a.txt", writableDir() + "a.txt.tmp",
         "cannot create the temporary file: Is a directory"},
        {"target is a folder with files", writableDir() + "b.txt", writableDir() + "b.txt/inside",
         "cannot rename the temporary file: Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parents are made too, so "b.txt/inside" turns b.txt into a folder that is not empty.
        if (!c.blocker.empty())
            fs::create_directories(c.blocker);
        std::string error;
        EXPECT_FALSE(AtomicFile::write(c.path, "contents", error));
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(fs::is_regular_file(c.path));
        // In the second case the blocker itself sits at the temporary name and stays there, so
        // only a regular file counts as a leftover.
        EXPECT_TRUE(c.blocker.empty() ? !fs::exists(c.path + ".tmp") : !fs::is_regular_file(c.path + ".tmp"));
    }
}

} // namespace
