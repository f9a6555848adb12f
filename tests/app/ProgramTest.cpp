/*
 * Starts the built program as a child process through the shell and checks its exit status and
 * what it printed. Each test hands run() the arguments and, where needed, a script for standard
 * input and words to put before the command. run() passes all three streams through files in the
 * fixture's writable folder and gives back their contents as a Result.
 */
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/engine/FileContents.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The built program, run as a person would run it.
class Program : public enginetest::EngineFixture {
protected:
    struct Result {
        // Stays -1 for a child that did not exit normally, so it can match neither success nor the
        // program's own error status.
        int status = -1;
        std::string out, err;
    };

    // Runs the program with `args` (shell words) and `input` on standard input.
    Result run(const std::string& args, const std::string& input = "", const std::string& environment = "") {
        // The names are fixed, so a second run in the same test overwrites these files; the Result
        // already holds its own copy of the output by then.
        const std::string in = writableDir() + "in.txt";
        const std::string out = writableDir() + "out.txt";
        const std::string err = writableDir() + "err.txt";
        // The temporary stream closes at the end of this statement, so the whole input is on disk
        // before the shell opens the file.
        std::ofstream(in) << input;
        // `environment` leads the command line, so it may hold NAME=value words or a wrapper such
        // as `env -u DISPLAY`. The 60-second timeout keeps a hung program from blocking the suite.
        // The paths stand in single quotes and so must not contain one.
        const std::string command = environment + " timeout 60 '" + std::string(MIREVALE_PROGRAM) + "' " +
                                    args + " <'" + in + "' >'" + out + "' 2>'" + err + "'";
        const int raw = std::system(command.c_str());
        Result result;
        // std::system() returns a wait status, not the exit code: on Linux an exit with 1 arrives
        // as 256, and WEXITSTATUS turns it back into 1.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = enginetest::fileContents(out);
        result.err = enginetest::fileContents(err);
        return result;
    }
};

TEST_F(Program, RunsAScriptFromStandardInput) {
    const Result result = run("--headless --script - --writable '" + writableDir() + "w'",
                              "frames 1\ntap 538 203\nframes 1\nstate\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("scene SplashActivity\n"), std::string::npos);
    EXPECT_NE(result.out.find("scene HelloWorld\n"), std::string::npos);
    EXPECT_NE(result.out.find("{\"sound_On_Off\":1,"), std::string::npos);
}

TEST_F(Program, BadScriptLineExitsNonZero) {
    const Result result = run("--headless --script - --writable '" + writableDir() + "w'", "frames 1\nfly\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "error: line 2: unknown command 'fly'\n");
}

TEST_F(Program, HelpAndBadOptions) {
    const Result help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    const Result bad = run("--size huge");
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.err.find("mirevale: --size wants WIDTHxHEIGHT"), std::string::npos) << bad.err;
}

// SDL's invisible video driver, when named, takes a window and its OpenGL ES 2 context (through EGL);
// an interrupt after two seconds closes the window as the user would.
TEST_F(Program, TheGlesWindowDrawsItsFrames) {
    // The prefix puts a second timeout around the one in run(), and this one sends SIGINT after
    // two seconds. The exit status is not checked, as timeout reports 124 for itself once its time
    // is up.
    const Result result = run("--renderer gles --frame-times - --writable '" + writableDir() + "w'", "",
                              "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -s INT 2");
    EXPECT_EQ(result.err.find("mirevale:"), std::string::npos) << result.err;
    EXPECT_NE(result.out.find("scene SplashActivity\n"), std::string::npos);
    // The leading newline ties the match to the start of a line. Reaching frame 30 within two
    // seconds takes about 15 frames a second.
    EXPECT_NE(result.out.find("\nframe 30 step "), std::string::npos) << "frames were drawn and shown";
}

TEST_F(Program, WithoutADisplayTheWindowPointsToHeadlessMode) {
    // The three variables are removed, so the result does not depend on whether the machine
    // running the test has a display.
    const Result result = run("", "", "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_NE(result.status, 0);
    // One line of ours (system libraries probing for a display may print their own).
    std::istringstream lines(result.err);
    int ours = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("mirevale:", 0) == 0) {
            ++ours;
            EXPECT_NE(line.find("no display"), std::string::npos) << line;
            EXPECT_NE(line.find("--headless --script FILE"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(ours, 1) << result.err;
}

} // namespace
