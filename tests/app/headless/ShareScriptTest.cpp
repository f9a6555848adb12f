/*
 * Plays the share button of the main menu by script, at two frame sizes, and checks what it leaves
 * behind. The transcript must show the screenshot saved before the host is asked to share it,
 * since the request names that file. Afterwards the picture itself is loaded from the writable
 * folder and measured.
 */
#include "tests/app/headless/HeadlessFixture.h"

#include "shell/HostClasses.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The main menu's share, played headless: the settings button, then the share button once the row is out.
const char* const kShareScript = "frames 2\n"
                                 "tap 538 203\n" // play
                                 "frames 2\n"
                                 "tap 66.667 652.5\n" // settings: the row slides out
                                 "wait 1\n"
                                 "tap 224.667 652.5\n" // share
                                 "wait 0.5\n";

// One frame size: the name labels the test, and the arguments are added to the run.
struct ShareRunCase {
    const char* name;
    std::vector<std::string> args;
};

class ShareScriptTest : public apptest::HeadlessFixture,
                        public ::testing::WithParamInterface<ShareRunCase> {};

TEST_P(ShareScriptTest, TheScreenshotLandsInTheWritableFolderBeforeTheShareRequest) {
    const apptest::RunResult run = runScript(kShareScript, GetParam().args);
    ASSERT_EQ(run.status, 0) << run.err;

    const int saved = run.indexOf("log Image Captured Successfully");
    const int shared = run.indexOf("host " + std::string(host::kBridgeClass) +
                                   " SaveImageAndroidJNI (Ljava/lang/String;)V Image_Save.png");
    ASSERT_GE(saved, 0);
    EXPECT_GT(shared, saved);
    const std::string showMore =
        "host " + std::string(host::kMainActivity) + " showMore " + host::kMainActivitySignature;
    // The EXPECT before this does not stop the test, and a -1 here would put the search below
    // before the start of the lines.
    ASSERT_GE(shared, 0);
    // The search begins at the share request, so a showMore printed earlier, when the menu opened,
    // does not count.
    EXPECT_NE(std::find(run.out.begin() + shared, run.out.end(), showMore), run.out.end())
        << "the more-games button comes back 0.5 s later";

    // The picture is the design size whatever the frame size.
    SDL_Surface* picture = IMG_Load((writableDir() + "Image_Save.png").c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 1024);
    EXPECT_EQ(picture->h, 768);
    SDL_FreeSurface(picture);
}

// The second size doubles the design size in both directions, so a picture taken in frame pixels
// would be 2048 by 1536 and fail.
INSTANTIATE_TEST_SUITE_P(FrameSizes, ShareScriptTest,
                         ::testing::Values(ShareRunCase{"designSize", {}},
                                           ShareRunCase{"doubleSize", {"--size", "2048x1536"}}),
                         [](const ::testing::TestParamInfo<ShareRunCase>& info) {
                             // Becomes part of the test's name, so it may hold only letters,
                             // digits and underscores and must differ between cases.
                             return std::string(info.param.name);
                         });

} // namespace
