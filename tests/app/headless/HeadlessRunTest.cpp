/*
 * Checks the headless program from end to end: each test feeds a script to a run and reads the
 * exit status, the error text and the transcript. Most order checks compare the positions of
 * transcript lines, and JSON lines are parsed for single values. The status is checked before the
 * lines, so that a failed run reports its own error first. Taps only take effect through later
 * frames, so scripts follow them with a frames command. Files go under the fixture's writable
 * folder.
 */
#include "tests/app/headless/HeadlessFixture.h"
#include "tests/app/headless/JsonValue.h"

#include "app/driver/Options.h"
#include "app/headless/HeadlessRun.h"
#include "shell/HostClasses.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace apptest {
namespace {

// In design points, not frame pixels. It ends in a newline so that scripts can be joined by plain
// concatenation.
constexpr const char* kPlayTap = "tap 538 203\n";

class HeadlessRun : public HeadlessFixture {};

TEST_F(HeadlessRun, SplashThenPlayOpensTheMainMenu) {
    const RunResult run = runScript(std::string("frames 1\n") + kPlayTap + "frames 1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.has(hostLine(host::kAnalyticsClass, "setTrackerWithTrackingId", "(Ljava/lang/String;)V",
                                 host::kTrackingId)));
    EXPECT_TRUE(run.has("store set Scale_Ratio 1"));
    EXPECT_TRUE(run.has("store set Ad_Gravity_Bottom false"));
    const int splash = run.indexOf("scene SplashActivity");
    const int menu = run.indexOf("scene HelloWorld");
    // indexOf gives -1 for a missing line, so this must hold before splash can serve as a lower
    // bound for the others.
    ASSERT_GE(splash, 0);
    ASSERT_GT(menu, splash);
    // Only its presence is checked; the calls in the loop below must also come after the splash
    // scene.
    EXPECT_GT(run.indexOf(mainActivityLine("hideMore")), -1);
    for (const std::string& line :
         {mainActivityLine("showMore"), mainActivityLine("mainScreenTrue"),
          std::string("plog debug GoogleAnalyticsJni called"), screenViewLine("Mirevale_HelloWorld")}) {
        // splash is 0 or more here, so a missing line, at -1, fails this as well as one printed
        // too early.
        EXPECT_GT(run.indexOf(line), splash) << line;
    }
    EXPECT_TRUE(run.has("audio music \"HiddenMainScreen.mp3\" loop"));
}

TEST_F(HeadlessRun, TouchesAreDesignPointsAtAnyFrameSize) {
    // A smaller frame of the same shape, a wide one and an upright one: the same tap must hit the
    // play picture in all three.
    for (const char* size : {"512x384", "1920x1080", "768x1024"}) {
        SCOPED_TRACE(size);
        const RunResult run = runScript(std::string(kPlayTap) + "frames 1\n", {"--size", size});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(run.has("scene HelloWorld"));
    }
}

TEST_F(HeadlessRun, TranscriptHoldsEveryEffectInOrder) {
    const RunResult run = runScript(std::string(kPlayTap) + "frames 2\nback\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // Compares the whole transcript with the fixture's own record, so a missing, extra or
    // reordered line fails.
    EXPECT_EQ(run.out, allLines());
}

// The tap alone must not change the scene: the first state is printed while the tap still waits
// for a frame, and the menu opens only with "frames 1".
TEST_F(HeadlessRun, FramesRunOnlyWhenTheScriptSaysSo) {
    const RunResult run = runScript(std::string(kPlayTap) + "state\nframes 1\nstate\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = run.jsonLines();
    ASSERT_EQ(json.size(), 2u);
    const int firstState = run.indexOf(json[0]);
    const int menu = run.indexOf("scene HelloWorld");
    ASSERT_GE(menu, 0);
    EXPECT_LT(firstState, menu);
}

// A host line only queues its callback. The four JSON lines are two states and two stores: the
// first state, with no frame run yet, still reads 100, and the second, one frame later, reads 90.
TEST_F(HeadlessRun, HostCallbacksLandAtTheStartOfTheNextFrame) {
    const RunResult run = runScript("host ScaleMyView 90\nstate\nframes 1\nstate\nstore\n"
                                    "host isAdColonyAdAvailable\nhost saveShareCallback\nframes 1\n"
                                    "host AdColonyVideoShown\nframes 1\nstore\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = run.jsonLines();
    ASSERT_EQ(json.size(), 4u);
    EXPECT_EQ(JsonValue::parse(json[0]).value()["ScalePixels"].number, 100);
    EXPECT_EQ(JsonValue::parse(json[1]).value()["ScalePixels"].number, 90);
    EXPECT_FLOAT_EQ(static_cast<float>(JsonValue::parse(json[2]).value()["Scale_Ratio"].number), 0.91f);
    const int available = run.indexOf("box AdColony ad Available | AdColony ad Available");
    const int shared = run.indexOf("log Sharing Done");
    const int shown = run.indexOf("box AdColony Video Compelte | AdColony Video Compelte");
    // json[2] is the first store line, printed before the later callbacks are scripted, so their
    // effects must all follow it.
    ASSERT_GT(available, run.indexOf(json[2]));
    // Both callbacks wait for the same frame, and they must run in the order in which the script
    // gave them.
    EXPECT_GT(shared, available);
    EXPECT_GT(shown, shared);
    EXPECT_EQ(run.out[available + 1], "store set isAdColonyAdAvailable true");
    EXPECT_EQ(run.out[shared + 1], "store flush"); // at the end of the frame
    // One more line stands between the box and the flush, hence + 2 where the share callback has +
    // 1.
    EXPECT_EQ(run.out[shown + 2], "store flush");
    // The value set to true above must be false again once the video callback has run. A missing
    // key would throw here, because operator[] uses at().
    EXPECT_FALSE(JsonValue::parse(json[3]).value()["isAdColonyAdAvailable"].boolean);
}

TEST_F(HeadlessRun, BackKeyAndLifeCycleHooks) {
    const RunResult run = runScript("back\nbackground\nforeground\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const int web = run.indexOf("log Open Web View......");
    ASSERT_GE(web, 0);
    // The back key's three lines must be neighbours, so they are read at fixed offsets from the
    // first.
    EXPECT_EQ(run.out[web + 1], mainActivityLine("getInstance"));
    EXPECT_EQ(run.out[web + 2], "log Back Key Click");
    const int silent = run.indexOf("audio music-volume 0");
    const int loud = run.indexOf("audio music-volume 10");
    // Going to the background mutes music and then effects; coming back restores both to 10 in the
    // same order.
    ASSERT_GT(silent, web);
    EXPECT_EQ(run.out[silent + 1], "audio effect-volume 0");
    ASSERT_GT(loud, silent);
    EXPECT_EQ(run.out[loud + 1], "audio effect-volume 10");
}

// With the host's methods absent, each call is printed with " missing" after it and the game must
// still reach the menu.
TEST_F(HeadlessRun, HostMissingOffersNoMethod) {
    const RunResult run = runScript(std::string(kPlayTap) + "frames 1\nback\n", {"--host-missing"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.has(hostLine(host::kAnalyticsClass, "setTrackerWithTrackingId", "(Ljava/lang/String;)V") +
                        " missing"));
    EXPECT_TRUE(
        run.has("plog debug GoogleAnalyticsJni Failed to find static method of setTrackerWithTrackingId"));
    EXPECT_TRUE(run.has(mainActivityLine("showMore") + " missing"));
    EXPECT_TRUE(run.has(mainActivityLine("getInstance") + " missing"));
    EXPECT_TRUE(run.has("scene HelloWorld"));
    // has() compares whole lines, so the " missing" line above does not match; this proves the
    // call was not also printed as made.
    EXPECT_FALSE(run.has(mainActivityLine("showMore")));
}

TEST_F(HeadlessRun, LevelLinesOpenEveryLevel) {
    // 1 and 30 are the ends of the range: the bad-line test below expects levels 0 and 31 to be
    // refused.
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE(level);
        // One fixture serves all thirty runs, so its recorded effects are cleared before each.
        clearEffects();
        const RunResult run = runScript("level " + std::to_string(level) + "\nframes 1\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string name = "Hidden_level" + std::to_string(level);
        EXPECT_TRUE(run.has("scene " + name));
        EXPECT_TRUE(run.has(screenViewLine("Mirevale_" + name)));
    }
}

TEST_F(HeadlessRun, BadLineStopsTheRunWithItsNumber) {
    struct Case {
        std::string script;
        std::string error;
    };
    // Comment lines and blank lines count towards the number: in the first script "level 0" is the
    // fourth line. Each script ends with a state line that would print JSON if the run went on.
    const Case cases[] = {
        {"frames 1\n# fine\n\nlevel 0\nstate\n", "error: line 4: level 0 is not built\n"},
        {"frames 1\njump\nstate\n", "error: line 2: unknown command 'jump'\n"},
        {"wait forever\nstate\n", "error: line 1: wait wants seconds from 0 to 86400, not 'forever'\n"},
        {"level 31\nstate\n", "error: line 1: level 31 is not built\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const RunResult run = runScript(c.script);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.error);
        EXPECT_TRUE(run.jsonLines().empty()) << "a line after the bad one ran";
    }
}

// Writes a plain picture of the given size into `folder`.
void writePicture(const std::string& folder, const std::string& name, int width, int height) {
    // Succeeds when the folder already exists, as it does for the second picture put into the same
    // folder.
    std::filesystem::create_directories(folder);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_TRUE(surface);
    // The bytes read the same in either direction, so this is opaque red whatever the byte order
    // of the machine.
    SDL_FillRect(surface, nullptr, 0xff0000ff);
    EXPECT_EQ(IMG_SavePNG(surface, (folder + "/" + name).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

// play_portrait.png is in both folders and must come out as 30 by 20 from the first, not 50 by 40.
// The splash picture is only in the second, which must still be searched.
TEST_F(HeadlessRun, AssetFoldersStandOverThePlaceholdersEarlierFirst) {
    const std::string first = writableDir() + "real1";
    const std::string second = writableDir() + "real2";
    writePicture(first, "play_portrait.png", 30, 20);
    writePicture(second, "play_portrait.png", 50, 40);
    writePicture(second, "splash_pendrix_landscape.png", 16, 12);
    const RunResult run = runScript("dump\n", {"--assets", first, "--assets", second});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::optional<JsonValue> dump = JsonValue::parse(run.jsonLines().at(0));
    ASSERT_TRUE(dump);
    // These point into dump, which has to stay alive and unchanged while they are used.
    std::vector<const JsonValue*> nodes;
    collectNodes(*dump, nodes);
    std::map<std::string, std::pair<double, double>> sizes;
    for (const JsonValue* node : nodes) {
        if (node->has("picture"))
            sizes[(*node)["picture"].string] = {(*node)["size"][0].number, (*node)["size"][1].number};
    }
    // A picture that no node shows would be added here as 0 by 0 and fail the comparison.
    EXPECT_EQ(sizes["play_portrait.png"], std::make_pair(30.0, 20.0));
    EXPECT_EQ(sizes["splash_pendrix_landscape.png"], std::make_pair(16.0, 12.0));
}

// Many of the lines also end in blanks or a comment, so a carriage return lands behind those as
// well as directly behind an argument.
TEST_F(HeadlessRun, WindowsLineEndingsRunExactlyAsUnixOnes) {
    const std::string shots = writableDir() + "shots/";
    std::filesystem::create_directories(shots);
    const std::string script = "frames 1\n" + std::string(kPlayTap) +
                               "frames 1   # the menu takes over \nhost ScaleMyView 90 \nwait 0.5\t\n"
                               "state \nstore\nshot " +
                               shots + "menu.png \n";
    std::string crlf;
    for (char c : script)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Each run has its own writable folder, so nothing one leaves there can change the other's
    // transcript. Both write the same shot, since its path is part of the script.
    const RunResult lf = runHeadlessScript(script, writableDir() + "lf");
    const RunResult dos = runHeadlessScript(crlf, writableDir() + "crlf");
    ASSERT_EQ(lf.status, 0) << lf.err;
    EXPECT_EQ(dos.status, 0) << dos.err;
    EXPECT_EQ(dos.err, "");
    EXPECT_EQ(dos.out, lf.out);
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        pictures.push_back(entry.path().filename());
    // A carriage return or blank kept in the file name would show up as a second entry.
    EXPECT_EQ(pictures, std::vector<std::string>{"menu.png"});

    // A blank and a CR after `shot` name no file.
    const RunResult blankShot = runScript("frames 1\r\nshot \r\nstate\r\n");
    EXPECT_EQ(blankShot.status, 1);
    EXPECT_EQ(blankShot.err, "error: line 2: 'shot' wants a PNG file: shot FILE\n");
}

TEST_F(HeadlessRun, ScriptThatIsAFolderIsAnError) {
    std::string error;
    // The options are built here because runScript passes "-" as the script. Parsing accepts the
    // folder; the error comes only from the run.
    auto options = Options::parse({"--headless", "--script", writableDir()}, error);
    ASSERT_TRUE(options) << error;
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(runHeadless(*options, in, out, err), 1);
    EXPECT_EQ(err.str(), "error: cannot read the script '" + writableDir() + "': it is a folder\n");
    // The script is refused before anything is printed.
    EXPECT_EQ(out.str(), "");
}

TEST_F(HeadlessRun, UnreadableScriptFileIsAnError) {
    std::string error;
    auto options = Options::parse({"--headless", "--script", writableDir() + "no-such-script.txt"}, error);
    ASSERT_TRUE(options) << error;
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(runHeadless(*options, in, out, err), 1);
    // Only the fixed part of the message is matched; the rest of the wording is left open.
    EXPECT_NE(err.str().find("cannot read the script"), std::string::npos);
    EXPECT_EQ(out.str(), "");
}

} // namespace
} // namespace apptest
