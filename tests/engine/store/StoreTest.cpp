/*
 * Tests a store that keeps floats and bools by key in memory and writes them to a text file on
 * flush. A typical test sets values, flushes, drops the instance with Store::resetInstance() and
 * reads through the fresh one, which has to load the file again. Others first place a damaged,
 * oversized or special file at the store's path and expect it to be moved to the same name plus
 * .corrupt. The effects recorded by the fixture show which sets, flushes and log lines took place,
 * and clearEffects() cuts off those of the preparation.
 */
#include "engine/store/Store.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/store/StoreFile.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/engine/FileContents.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

using engine::EffectKind;
using engine::Store;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class StoreTest : public enginetest::EngineFixture {
protected:
    // Asking for the path does not load the file: some tests below create something at path() and
    // then read values without a reset, so loading waits for the first value asked for.
    static std::string path() { return Store::instance().filePath(); }
    // Replaces whatever the file held. Binary mode keeps line endings and odd bytes exactly as
    // given, which the damaged file cases compare later.
    static void write(const std::string& file, const std::string& contents) {
        std::ofstream(file, std::ios::binary) << contents;
    }
};

TEST_F(StoreTest, FileLivesInTheWritableDirectory) {
    EXPECT_EQ(path(), writableDir() + "UserDefault.txt");
}

TEST_F(StoreTest, ValuesSurviveAFlushAndAFreshInstance) {
    Store& store = Store::instance();
    store.setFloat("Scale_Ratio", 0.91f);
    store.setBool("Ad_Gravity_Bottom", true);
    // The log rounds this to 1.17549e-38, which would not read back as the same float. The file
    // has to hold more digits, as the exact comparison below requires.
    store.setFloat("tiny", 1.17549435e-38f);
    // The file is made of lines, so a line break or backslash inside a key must be escaped when
    // written and restored when read.
    store.setFloat("key with blanks\nand a \\ line break", -2.5f);
    EXPECT_TRUE(store.flush());
    EXPECT_THAT(allLines(),
                ElementsAre("store set Scale_Ratio 0.91", "store set Ad_Gravity_Bottom true",
                            "store set tiny 1.17549e-38",
                            "store set key with blanks\nand a \\ line break -2.5", "store flush"));
    // Flushing goes through a temporary file beside the real one, and none may be left over after
    // success.
    EXPECT_FALSE(std::filesystem::exists(path() + ".tmp"));

    Store::resetInstance();
    EXPECT_EQ(Store::instance().getFloat("Scale_Ratio"), 0.91f);
    EXPECT_TRUE(Store::instance().getBool("Ad_Gravity_Bottom"));
    EXPECT_EQ(Store::instance().getFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(Store::instance().getFloat("key with blanks\nand a \\ line break"), -2.5f);
    EXPECT_TRUE(lines(EffectKind::Log).empty());
}

TEST_F(StoreTest, UnflushedValuesAreGoneInAFreshInstance) {
    Store::instance().setBool("isAdColonyAdAvailable", true);
    // Dropping the instance does not flush: the value is lost and no file is created.
    Store::resetInstance();
    EXPECT_FALSE(Store::instance().getBool("isAdColonyAdAvailable"));
    EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(StoreTest, MissingKeyOrOtherTypeGivesTheFallback) {
    Store& store = Store::instance();
    store.setBool("flag", true);
    store.setFloat("ratio", 2.0f);
    // Values are not converted between types: a key of the other type is treated as absent.
    // Reading ratio with both fallbacks proves that the 2.0 is not turned into true.
    EXPECT_EQ(store.getFloat("flag", 7.0f), 7.0f);
    EXPECT_TRUE(store.getBool("ratio", true));
    EXPECT_FALSE(store.getBool("ratio", false));
    EXPECT_EQ(store.getFloat("absent", 1.5f), 1.5f);
    EXPECT_TRUE(store.getBool("absent", true));
    EXPECT_EQ(store.getFloat("absent"), 0.0f);

    store.setFloat("flag", 3.0f); // a set replaces the type as well
    EXPECT_EQ(store.getFloat("flag", 7.0f), 3.0f);
    EXPECT_TRUE(store.getBool("flag", true));
}

TEST_F(StoreTest, JsonHasSortedKeysAndPlainValues) {
    Store& store = Store::instance();
    EXPECT_EQ(store.toJson(), "{}");
    store.setFloat("Scale_Ratio", 1.0f);
    store.setBool("Ad_Gravity_Bottom", false);
    // Keys are sorted by character code and not in the order of setting, so capitals precede small
    // letters, as nan shows further down. A whole float is written without a decimal point.
    EXPECT_EQ(store.toJson(), "{\"Ad_Gravity_Bottom\":false,\"Scale_Ratio\":1}");
    store.setFloat("odd \"key\"\n", 0.25f);
    // JSON has no way to write NaN as a number, so it comes out as null.
    store.setFloat("nan", NAN);
    EXPECT_EQ(store.toJson(),
              "{\"Ad_Gravity_Bottom\":false,\"Scale_Ratio\":1,\"nan\":null,\"odd \\\"key\\\"\\u000a\":0.25}");
}

TEST_F(StoreTest, DamagedFileIsKeptAsideAndDefaultsAreUsed) {
    // Both values differ from the fallbacks used below, 0.5 against 1 and true against false, so a
    // file that is partly loaded before the damage is noticed gives itself away.
    const std::string valid =
        engine::StoreFile::serialize({{"Scale_Ratio", 0.5f}, {"Ad_Gravity_Bottom", true}});
    struct Case {
        const char* name;
        std::string contents;
    };
    // A single bad line condemns the whole file. The last line is "end" plus a line break, 4
    // bytes: cutting 4 removes it entirely, cutting 1 removes just the line break, and both count
    // as damage, as does text after it. Values must parse to their last character, so 0.5x is
    // refused.
    const Case cases[] = {
        {"garbage", "\x89PNG\r\n\x1a\n\xff\xfe"},
        {"empty", ""},
        {"cut in the middle", valid.substr(0, valid.size() / 2)},
        {"cut before the end line", valid.substr(0, valid.size() - 4)},
        {"end line cut short", valid.substr(0, valid.size() - 1)},
        {"bad float", "mirevale-store 1\nfloat 0.5x Scale_Ratio\nend\n"},
        {"bad bool", "mirevale-store 1\nbool yes Ad_Gravity_Bottom\nend\n"},
        {"unknown type", "mirevale-store 1\nint 3 Scale_Ratio\nend\n"},
        {"no key", "mirevale-store 1\nfloat 0.5\nend\n"},
        {"bad escape", "mirevale-store 1\nfloat 0.5 a\\tb\nend\n"},
        {"text after the end", valid + "float 1 x\n"},
        {"other format", "<?xml version=\"1.0\"?><userDefaultRoot/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the copy kept by the previous case, so that the comparison below sees this case's
        // contents.
        std::filesystem::remove(path() + ".corrupt");
        write(path(), c.contents);
        // The current instance may have loaded already; a fresh one is needed to read the new
        // file.
        Store::resetInstance();
        clearEffects();

        EXPECT_EQ(Store::instance().getFloat("Scale_Ratio", 1.0f), 1.0f);
        EXPECT_FALSE(Store::instance().getBool("Ad_Gravity_Bottom"));
        EXPECT_FALSE(std::filesystem::exists(path()));
        EXPECT_EQ(enginetest::fileContents(path() + ".corrupt"), c.contents);
        const auto logs = lines(EffectKind::Log);
        // Two values were read but one line was logged: the file is loaded and judged once per
        // instance.
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_THAT(logs[0], HasSubstr(path()));
    }

    Store::instance().setFloat("Scale_Ratio", 0.75f);
    EXPECT_TRUE(Store::instance().flush());
    Store::resetInstance();
    EXPECT_EQ(Store::instance().getFloat("Scale_Ratio"), 0.75f);
}

TEST_F(StoreTest, UnreadableFileIsMovedAsideToo) {
    // A directory can be renamed like a file, so it too ends up under the .corrupt name. That also
    // clears the way for the flush at the end, since a file cannot be renamed over a directory.
    std::filesystem::create_directory(path()); // opens, but cannot be read
    EXPECT_EQ(Store::instance().getFloat("Scale_Ratio", 1.0f), 1.0f);
    EXPECT_TRUE(std::filesystem::is_directory(path() + ".corrupt"));
    ASSERT_EQ(lines(EffectKind::Log).size(), 1u);
    EXPECT_TRUE(Store::instance().flush());
}

TEST_F(StoreTest, SpecialFilesAreKeptAsideWithoutBeingRead) {
    // Each stands where the store file should be; none may block, abort or fill memory.
    struct Case {
        const char* name;
        // Creates the special file at the path it is given.
        std::function<void(const std::string&)> make;
        // The text expected in brackets after the path in the log line.
        const char* reason;
    };
    // Opening a fifo for reading waits until a writer comes, /dev/zero never ends, and the large
    // file is over the size limit. Type and size must therefore be checked before any reading.
    const Case cases[] = {
        {"fifo", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         "not a regular file"},
        {"link to /dev/zero", [](const std::string& at) { std::filesystem::create_symlink("/dev/zero", at); },
         "not a regular file"},
        {"200 MB file",
         [](const std::string& at) {
             // The file starts with valid contents, and the log must still give the size as the
             // reason rather than a parse error. 200u << 20 is 209715200 bytes against a limit of
             // 1048576.
             write(at, engine::StoreFile::serialize({{"Scale_Ratio", 0.5f}}));
             std::filesystem::resize_file(at, 200u << 20); // sparse: costs no disk
         },
         "larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ended with a flush that left a regular file here. Removing a symbolic
        // link deletes the link and not its target.
        std::filesystem::remove(path());
        std::filesystem::remove(path() + ".corrupt");
        c.make(path());
        Store::resetInstance();
        clearEffects();

        // The load runs on a second thread so that a blocking one becomes a failed check instead
        // of a hung test run. Both get() and the future's destructor wait for that thread, so a
        // stuck reader has to be released first.
        auto loading =
            std::async(std::launch::async, [] { return Store::instance().getFloat("Scale_Ratio", 1.0f); });
        if (loading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the load blocks";
            // Release the reader stuck in open() so that the test can end.
            ::close(::open(path().c_str(), O_WRONLY | O_NONBLOCK));
        }
        EXPECT_EQ(loading.get(), 1.0f);
        // symlink_status looks at the link itself. A plain exists() would follow it to /dev/zero
        // and say nothing about whether the link was moved.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path())));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path() + ".corrupt")));
        const auto logs = lines(EffectKind::Log);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_THAT(logs[0], HasSubstr(path() + " (" + c.reason + ")"));
        EXPECT_TRUE(Store::instance().flush()) << "a fresh file takes its place";
    }
}

TEST_F(StoreTest, WindowsLineEndingsAreRead) {
    std::string text = engine::StoreFile::serialize({{"Scale_Ratio", 0.75f}, {"Ad_Gravity_Bottom", true}});
    // The search resumes at + 2, past the inserted pair. With at + 1 it would find the same line
    // feed again and never finish.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.replace(at, 1, "\r\n");
    write(path(), text);
    EXPECT_EQ(Store::instance().getFloat("Scale_Ratio"), 0.75f);
    EXPECT_TRUE(Store::instance().getBool("Ad_Gravity_Bottom"));
    EXPECT_FALSE(std::filesystem::exists(path() + ".corrupt"));
    EXPECT_TRUE(lines(EffectKind::Log).empty()) << ::testing::PrintToString(allLines());
}

TEST_F(StoreTest, FailedFlushReportsFalseAndKeepsTheOldFile) {
    Store::instance().setFloat("Scale_Ratio", 0.5f);
    ASSERT_TRUE(Store::instance().flush());
    const std::string before = enginetest::fileContents(path());

    // A directory under the temporary name makes opening that name for writing fail, before the
    // real file has been touched.
    std::filesystem::create_directory(path() + ".tmp"); // the temporary file cannot be made
    Store::instance().setFloat("Scale_Ratio", 0.25f);
    // Drops the lines of the successful flush above, so that just the failed one is counted.
    clearEffects();
    EXPECT_FALSE(Store::instance().flush());
    EXPECT_THAT(lines(EffectKind::StoreFlush),
                ElementsAre("store flush failed: cannot create the temporary file: Is a directory"));
    const auto logs = lines(EffectKind::Log);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0], HasSubstr("cannot write " + path()));

    EXPECT_EQ(enginetest::fileContents(path()), before);
    EXPECT_EQ(Store::instance().getFloat("Scale_Ratio"), 0.25f) << "the value stays in memory";
    Store::resetInstance();
    // The fresh instance reads 0.5 from the untouched file: the 0.25 was in memory alone.
    EXPECT_EQ(Store::instance().getFloat("Scale_Ratio"), 0.5f);
}

TEST_F(StoreTest, WritableDirectoryThatCannotExistFailsTheFlush) {
    write(writableDir() + "plain-file", "x");
    // No directory can be created beneath a regular file, so the flush fails even if it tries to
    // make the missing folders. The reset follows so that the store starts afresh with the new
    // path.
    engine::FileUtils::instance().setWritablePath(writableDir() + "plain-file/sub/");
    Store::resetInstance();
    Store::instance().setBool("Ad_Gravity_Bottom", true);
    EXPECT_FALSE(Store::instance().flush());
    EXPECT_TRUE(Store::instance().getBool("Ad_Gravity_Bottom"));
}

TEST_F(StoreTest, SetsFromSeveralThreadsAllLand) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                Store::instance().setFloat("k" + std::to_string(t) + "_" + std::to_string(i),
                                           static_cast<float>(i));
            // Each thread flushes after its own sets, so whichever flush starts last finds the
            // values of all four threads in memory. The file must end up with that state and not
            // with an earlier one.
            Store::instance().flush();
        });
    }
    for (auto& thread : threads)
        thread.join();
    Store::resetInstance();
    // Each thread's last key holds 49; the fallback of -1 would reveal a lost one.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(Store::instance().getFloat("k" + std::to_string(t) + "_49", -1.0f), 49.0f);
    // 4 threads times 50 sets: the record of effects must not lose entries either.
    EXPECT_EQ(lines(EffectKind::StoreSet).size(), 200u);
}

TEST_F(StoreTest, FlushesAskedForInOneFrameAreWrittenOnceAtItsEnd) {
    Store& store = Store::instance();
    store.setFloat("Scale_Ratio", 1.0f);
    ASSERT_TRUE(store.flush()); // outside a frame: at once
    const std::string before = enginetest::fileContents(path());
    clearEffects();
    std::string duringFrame;
    // The posted function runs inside the frame started below. There flush() returns true although
    // nothing has been written yet, which duringFrame proves by matching the earlier contents.
    engine::Director::instance().post([&] {
        store.setBool("isAdColonyAdAvailable", true);
        EXPECT_TRUE(store.flush());
        store.setBool("isAdColonyAdAvailable", false);
        EXPECT_TRUE(store.flush());
        duringFrame = enginetest::fileContents(path());
    });
    frames(1);
    EXPECT_EQ(duringFrame, before);
    // Both sets are recorded as they happen, but the two flushes end in a single one after them.
    EXPECT_THAT(allLines(), ElementsAre("store set isAdColonyAdAvailable true",
                                        "store set isAdColonyAdAvailable false", "store flush"));
    Store::resetInstance();
    // The file holds the value as it stood at the end of the frame. The fallback of true makes a
    // missing key fail too.
    EXPECT_FALSE(Store::instance().getBool("isAdColonyAdAvailable", true));
}

} // namespace
