/*
 * Saves pictures with savePng and checks what reaches the disk: the same pixels after loading, one
 * finished file under the final name, and a logged reason when saving fails. The pixels come from
 * pattern() or from a rendered scene, and loadPicture() reads them back for a byte by byte
 * comparison. Every test writes under writableDir(), and the sync test also records the order of
 * the file operations.
 */
#include "tests/support/engine/FileSyncJournal.h"
#include "tests/support/engine/MediaTestSupport.h"

#include "engine/render/PngWriter.h"
#include "engine/scene/Scene.h"
#include "tests/support/engine/PictureFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Every byte value on every channel, rows that repeat and rows that do not.
engine::Image pattern(int width, int height) {
    engine::Image image{width, height, {}};
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // As 7 is odd, 256 neighbouring columns give red every byte value once; column 37
            // gives 259 + y, which the cast wraps to 3 + y.
            p[0] = static_cast<std::uint8_t>(x * 7 + y);
            p[1] = static_cast<std::uint8_t>(y < height / 2 ? 40 : x * y);
            p[2] = static_cast<std::uint8_t>(255 - x);
            p[3] = static_cast<std::uint8_t>((x + y * width) % 256);
        }
    }
    return image;
}

class Png : public mediatest::SmallScreen {};

TEST_F(Png, SavedPictureLoadsBackToTheSamePixels) {
    // A single pixel comes out as (0, 0, 255, 0), so colour beneath zero alpha has to survive too.
    // At 257 columns the last one wraps: blue is 255 - 256 = -1, stored as 255.
    for (auto [width, height] : {std::pair{1, 1}, std::pair{64, 48}, std::pair{257, 3}}) {
        const engine::Image image = pattern(width, height);
        const std::string path = writableDir() + "pattern.png";
        ASSERT_TRUE(image.savePng(path));
        const engine::Image back = enginetest::loadPicture(path);
        // The size is checked first, since equal bytes alone would not tell 64 x 48 from 48 x 64.
        ASSERT_EQ(back.width, width);
        ASSERT_EQ(back.height, height);
        EXPECT_TRUE(back.rgba == image.rgba) << width << " x " << height;
    }
}

TEST_F(Png, ScreenshotKeepsItsAlphaChannel) {
    auto scene = engine::Scene::create();
    scene->addChild(mediatest::solidSprite(32, 48, 0xff0000ff))->setPosition(16, 24);
    // The green square spans x 30 to 50 and the red one ends at 32, so column 40 shows green over
    // nothing and column 60 stays empty.
    scene->addChild(mediatest::solidSprite(20, 20, 0x00ff0060))->setPosition(40, 24);
    const engine::Image shot = render(*scene);
    const std::string path = writableDir() + "Image_Save.png";
    ASSERT_TRUE(shot.savePng(path));

    const engine::Image back = enginetest::loadPicture(path);
    EXPECT_TRUE(back.rgba == shot.rgba);
    EXPECT_EQ(back.pixel(8, 8), 0xff0000ffu);
    EXPECT_EQ(back.pixel(60, 8), 0x00000000u) << "transparent where nothing was drawn";
    // The lowest byte of a pixel is its alpha; the margin of 2 leaves room for rounding in
    // blending.
    EXPECT_NEAR(static_cast<int>(back.pixel(40, 24) & 0xff), 0x60, 2)
        << "half-transparent green keeps its alpha";
}

TEST_F(Png, ReplacesAnOldFileAndLeavesNoTemporaryFile) {
    const std::string path = writableDir() + "shot.png";
    // The stream is a temporary, closed at the end of this statement, so the old file is complete
    // before savePng replaces it.
    std::ofstream(path) << "old contents";
    const engine::Image image = pattern(16, 16);
    ASSERT_TRUE(image.savePng(path));

    EXPECT_TRUE(enginetest::loadPicture(path).rgba == image.rgba);
    // Any second entry fails the test, so nothing else may be written to this folder here.
    for (const auto& entry : std::filesystem::directory_iterator(writableDir()))
        EXPECT_EQ(entry.path().filename(), "shot.png");
}

TEST_F(Png, IsSyncedBeforeItIsRenamedIntoPlace) {
    // The host reads the share file right after the request: it must be on disk whole.
    const std::string path = writableDir() + "Image_Save.png";
    // The journal must exist before the save in order to record it.
    enginetest::FileSyncJournal journal;
    ASSERT_TRUE(pattern(8, 8).savePng(path));
    const std::vector<std::string> entries = journal.entries();
    const auto synced = std::find(entries.begin(), entries.end(), "fsync " + path + ".tmp");
    const auto renamed = std::find(entries.begin(), entries.end(), "rename " + path + ".tmp " + path);
    EXPECT_NE(synced, entries.end()) << ::testing::PrintToString(entries);
    // Both iterators point into the same vector, so the smaller one is the earlier operation.
    EXPECT_LT(synced, renamed);
}

TEST_F(Png, FailureIsLoggedAndReported) {
    const std::string missingFolder = writableDir() + "no such folder/shot.png";
    EXPECT_FALSE(pattern(4, 4).savePng(missingFolder));
    EXPECT_TRUE(hasLine("log cannot write PNG " + missingFolder +
                        ": cannot create the temporary file: No such file or directory"))
        << ::testing::PrintToString(allLines());

    const std::string path = writableDir() + "empty.png";
    // A default image has no pixels; it is refused with its size in the log, and no file appears
    // at the path.
    EXPECT_FALSE(engine::Image{}.savePng(path));
    EXPECT_TRUE(hasLine("log cannot write PNG " + path + ": no picture of 0 x 0"));
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
