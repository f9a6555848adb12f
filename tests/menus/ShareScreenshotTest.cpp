/*
 * Checks what the share button does: hide the host's button, save the menu as a picture without
 * Start and the panel, ask for the share sheet, and put everything back in timed steps. The saved
 * file is compared pixel by pixel with the background picture. Failures are provoked with real
 * obstacles in the file system, and must leave the old file untouched and the menu restored
 * exactly as after a success. Both outcomes therefore end in the same helper, which follows the
 * two seconds after the tap.
 */
#include "tests/menus/PanelFixture.h"

#include "engine/base/FileUtils.h"
#include "engine/render/RenderTarget.h"
#include "tests/support/engine/FileContents.h"
#include "tests/support/engine/PictureFile.h"

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Files larger than `bytes` cannot be written while it lives: a full disk, even for root.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so an object should live only around the write under
    // test.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of killing us
        rlimit limit = m_saved;
        // Lowers only the soft limit. The hard one stays, and a process may raise its soft limit
        // again up to there without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the old handler returns; in the other order a large write in
        // between could end the process.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    // A copy would restore the limit and the handler a second time, at the wrong moment.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

std::set<std::string> namesIn(const std::string& folder) {
    // A directory is listed in no fixed order; the set sorts the names, so two listings can be
    // compared.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

engine::Image draw(engine::Node& root) {
    // The same size as the saved picture, so both pixel buffers can be compared directly.
    engine::RenderTarget target(1024, 768);
    target.draw(root);
    return target.readPixels();
}

class ShareScreenshotTest : public PanelFixture {
protected:
    std::string savedPath() const {
        // Asks for the writable folder on each call, so the result changes once a test sets
        // another folder.
        return engine::FileUtils::instance().getWritablePath() + "Image_Save.png";
    }
    std::string backgroundPicture() const {
        return static_cast<engine::Sprite*>(mainMenu()->getChildren().front())->getPictureName();
    }
    // Opens the panel, waits until its items take touches, and forgets the lines so far.
    void readyToShare() {
        openMainMenu();
        openPanel();
        clearEffects();
    }
    unsigned lastClickId() const {
        // Takes the last effect whatever its file, and stays 0 when none was played since the last
        // clearing.
        unsigned id = 0;
        for (const engine::EffectRecord& r : m_recorder.records())
            if (r.kind == engine::EffectKind::Effect)
                id = r.id;
        return id;
    }

    // After a share, saved or not: Start and the open panel stand as before; the host's button comes
    // back after 0.5 s; the row and Start take touches again after 2.0 s.
    void expectRestoredAsAfterAShare() {
        ASSERT_NE(start(), nullptr);
        EXPECT_EQ(start()->getPosition(), (engine::Vec2{500, 324}));
        for (int tag : {kSetting, kSound, kShare})
            EXPECT_TRUE(item(tag)->isVisible()) << tag;
        expectAt(kShare, rowSlot(2)); // the panel stays open
        EXPECT_FALSE(item(kSound)->isEnabled());
        EXPECT_FALSE(item(kShare)->isEnabled());
        EXPECT_FALSE(mainMenu()->isTouchEnabled());

        // From here the waits add up to 0.45, 0.5, 1.9 and 2.0 s, so each of the two steps is
        // looked at shortly before and right at its time.
        clearEffects();
        seconds(0.45);
        EXPECT_FALSE(hasLine(showMoreLine()));
        seconds(0.05);
        EXPECT_EQ(allLines(), std::vector<std::string>{showMoreLine()});
        seconds(1.4);
        EXPECT_FALSE(item(kShare)->isEnabled());
        EXPECT_FALSE(mainMenu()->isTouchEnabled());
        seconds(0.1);
        EXPECT_TRUE(item(kSound)->isEnabled());
        EXPECT_TRUE(item(kShare)->isEnabled());
        EXPECT_TRUE(mainMenu()->isTouchEnabled());
        // The list still holds the one line, so enabling the items again tells the host nothing
        // more.
        EXPECT_EQ(allLines(), std::vector<std::string>{showMoreLine()});
    }
};

TEST_F(ShareScreenshotTest, SavesTheMenuWithoutStartAndPanelThenAsksForTheShareSheet) {
    readyToShare();
    seconds(0.5); // any frame of the animations
    // The background is animated, so the name is read right before the tap; the file must show
    // this same frame.
    const std::string frame = backgroundPicture();
    const engine::Image withStart = draw(*running());

    tapItem(kShare);
    // The order matters: the success is logged before the share sheet is asked for, so the file is
    // complete by then.
    EXPECT_EQ(allLines(), (std::vector<std::string>{hideMoreLine(), clickLine(lastClickId()),
                                                    "log Image Captured Successfully", shareLine()}));

    const engine::Image saved = enginetest::loadPicture(savedPath());
    ASSERT_EQ(saved.width, 1024);
    ASSERT_EQ(saved.height, 768);
    // In a PNG, 8 bytes of signature, 8 of chunk length and type, 8 of width and height and 1 of
    // bit depth precede the colour type, which puts it at index 25.
    EXPECT_EQ(enginetest::fileContents(savedPath())[25], 6) << "colour type RGBA: the alpha channel is kept";
    // The background fills the window at 1:1: with nothing over it, the file holds the background picture's
    // own pixels, rows upright.
    const engine::Image background =
        enginetest::loadPicture(engine::FileUtils::instance().fullPathFor(frame));
    EXPECT_TRUE(saved.rgba == background.rgba);
    EXPECT_FALSE(withStart.rgba == background.rgba) << "Start and the panel do show on the screen";
    // The exact set also shows that the temporary file of the write is gone.
    EXPECT_EQ(namesIn(writableDir()), (std::set<std::string>{"Image_Save.png"}));

    expectRestoredAsAfterAShare();
}

TEST_F(ShareScreenshotTest, TheShareClickIsNotKept) {
    openMainMenu();
    openPanel();
    const unsigned kept = lastClickId(); // the opening's
    tapItem(kShare);
    seconds(2.0);
    clearEffects();
    tapItem(kSetting);
    // The id stopped is the opening's, not the share click's; had the share click been kept, its
    // id would stand here.
    EXPECT_EQ(noticeableLines().front(), "audio stop " + std::to_string(kept));
}

TEST_F(ShareScreenshotTest, StartIsDeafForTwoSecondsWhileTheSettingsButtonWorks) {
    readyToShare();
    engine::Scene* menuScene = running();
    tapItem(kShare);
    seconds(1.0);
    clearEffects();
    tap(500, 324);
    frames(1);
    EXPECT_FALSE(hasLine(hideMoreLine()));
    EXPECT_EQ(running(), menuScene);

    tapItem(kSetting); // closes the panel
    EXPECT_EQ(clicks(), 1);
    // The waits since the share come to 1 s, one frame and 0.9 s, still short of two seconds; the
    // next 0.1 s passes the mark and also completes the closing slide.
    seconds(0.9);
    tap(500, 324);
    EXPECT_FALSE(hasLine(hideMoreLine()));

    seconds(0.1);
    expectAt(kShare, kHome);
    tap(500, 324);
    EXPECT_TRUE(hasLine(hideMoreLine()));
    frames(1);
    EXPECT_EQ(runningClass(), "selectbunch");
}

// Each value makes another step of the write fail: the rename, the creation or the writing of the
// temporary file.
enum class Blocked { TargetIsAFolder, WritableFolderIsAFile, DiskFull };

struct FailureCase {
    const char* name;
    Blocked blocked;
    const char* step; // the step of the atomic write that fails
    int error;        // errno of the reason logged
};

class ShareFailureTest : public ShareScreenshotTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ShareFailureTest, LogsWhyAsksNoShareKeepsTheOldFileAndRestoresTheMenu) {
    const FailureCase& c = GetParam();
    readyToShare();
    const std::string earlier = "the picture shared before";
    switch (c.blocked) {
    case Blocked::TargetIsAFolder:
        fs::create_directories(savedPath());
        break;
    case Blocked::WritableFolderIsAFile:
        std::ofstream(writableDir() + "plain-file") << "not a folder";
        // The target now lies below a plain file, so nothing can be created there, while
        // writableDir() still names the real folder for the listings.
        engine::FileUtils::instance().setWritablePath(writableDir() + "plain-file");
        break;
    case Blocked::DiskFull:
        std::ofstream(savedPath(), std::ios::binary) << earlier;
        break;
    }
    // Read after the obstacle is in place, because the third kind of path depends on the folder
    // just set; the listing likewise includes the obstacle itself.
    const std::string path = savedPath();
    const std::set<std::string> before = namesIn(writableDir());

    {
        // Optional, so that the limit exists in one case only; the block ends it right after the
        // tap, before the test reads files again.
        std::optional<FileSizeLimit> full;
        if (c.blocked == Blocked::DiskFull)
            full.emplace(512);
        tapItem(kShare);
    }

    EXPECT_EQ(allLines(), (std::vector<std::string>{hideMoreLine(), clickLine(lastClickId()),
                                                    "log Image capture failed: " + path + ": " + c.step +
                                                        ": " + std::strerror(c.error)}));
    EXPECT_EQ(namesIn(writableDir()), before) << "no temporary file is left behind";
    if (c.blocked == Blocked::DiskFull) {
        // The short earlier text fits under 512 bytes and was written before the limit, so any
        // change would come from the failed share.
        EXPECT_EQ(enginetest::fileContents(path), earlier);
    } else if (c.blocked == Blocked::TargetIsAFolder) {
        EXPECT_TRUE(fs::is_empty(path));
    }

    expectRestoredAsAfterAShare();
    // The exact list above rules out a share request during the tap; this rules out a late one
    // within the two seconds that followed.
    EXPECT_FALSE(hasLine(shareLine()));
}

INSTANTIATE_TEST_SUITE_P(
    Unwritable, ShareFailureTest,
    ::testing::Values(FailureCase{"targetIsAFolder", Blocked::TargetIsAFolder,
                                  "cannot rename the temporary file", EISDIR},
                      FailureCase{"writableFolderIsAFile", Blocked::WritableFolderIsAFile,
                                  "cannot create the temporary file", ENOTDIR},
                      FailureCase{"diskFull", Blocked::DiskFull, "cannot write the temporary file", EFBIG}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
