/*
 * Runs headless scripts with --frame-times and checks the report against the steps the script
 * asked for. A report written to a file goes through read(), which sorts its lines into m_frames
 * and m_summary for the test to index. A report sent to standard output is looked up among the
 * transcript lines instead.
 */
#include "tests/app/headless/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace apptest {
namespace {

// A frame line of the report: "frame N step S draw D".
struct FrameLine {
    int number = 0;
    // A measured time is zero or more, so -1 cannot pass for one.
    double step = -1;
    double draw = -1;
};

class FrameReport : public HeadlessFixture {
protected:
    // The report's lines split into the frame lines and the rest.
    void read(const std::string& path) {
        // A failed ASSERT here leaves read() but not the test that called it. The size checks that
        // follow each call stop the test when lines are missing.
        std::ifstream file(path);
        ASSERT_TRUE(file) << path;
        for (std::string line; std::getline(file, line);) {
            // The space after the word matters: it keeps the summary's first line, such as "frames
            // 6", out of this branch.
            if (line.rfind("frame ", 0) == 0) {
                FrameLine f;
                char step[8], draw[8];
                // Five conversions must succeed: the number, the word step, its time, the word
                // draw, its time. %4s stores at most four characters and a terminator, which fits
                // the 8-byte buffers.
                ASSERT_EQ(std::sscanf(line.c_str(), "frame %d %4s %lf %4s %lf", &f.number, step, &f.step,
                                      draw, &f.draw),
                          5)
                    << line;
                m_frames.push_back(f);
            } else {
                m_summary.push_back(line);
            }
        }
    }
    std::string report() const { return writableDir() + "times.txt"; }

    // read() appends to both lists without clearing them, so a test should call it once.
    std::vector<FrameLine> m_frames;
    std::vector<std::string> m_summary;
};

TEST_F(FrameReport, EveryStepTimedAndDrawsOnlyWhereTheScriptDraws) {
    const std::string shot = writableDir() + "menu.png";
    // This makes six steps: 1, then 2, then 3 for the 0.05 seconds at 60 steps a second. The shot
    // comes after the third, which is index 2 below.
    const RunResult run = runScript("frames 1\ntap 538 203\nframes 2\nshot " + shot + "\nwait 0.05\n",
                                    {"--frame-times", report()});
    ASSERT_EQ(run.status, 0) << run.err;
    read(report());
    ASSERT_EQ(m_frames.size(), 6u);
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_frames[i].number, static_cast<int>(i + 1));
        EXPECT_GE(m_frames[i].step, 0);
        // Only the frame the screenshot followed was drawn.
        if (i == 2)
            EXPECT_GT(m_frames[i].draw, 0);
        else
            EXPECT_EQ(m_frames[i].draw, 0);
    }
    // The four lines are the frame count, then step, draw and total, so index 2 is the draw line.
    ASSERT_EQ(m_summary.size(), 4u);
    EXPECT_EQ(m_summary[0], "frames 6");
    // Five of the six draw times are zero, so the median is 0.000, while the worst value belongs
    // to frame 3.
    EXPECT_EQ(m_summary[2].rfind("draw median 0.000 p99 ", 0), 0u) << m_summary[2];
    EXPECT_NE(m_summary[2].find(" frame 3"), std::string::npos) << m_summary[2];
    for (const char* column : {"step", "draw", "total"})
        EXPECT_TRUE(std::any_of(m_summary.begin(), m_summary.end(), [&](const std::string& l) {
            return l.rfind(std::string(column) + " median ", 0) == 0;
        })) << column;
}

TEST_F(FrameReport, DrawFramesDrawsEveryStepAndLeavesTheTranscriptAsItWas) {
    const std::string script = "frames 1\ntap 538 203\nframes 3\nhost ScaleMyView 90\nwait 0.1\ndump\n";
    const RunResult plain = runScript(script);
    const RunResult drawn = runScript(script, {"--frame-times", report(), "--draw-frames"});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    // The report goes to a file, so the two transcripts can be compared whole.
    EXPECT_EQ(drawn.out, plain.out);
    read(report());
    // 1 + 3 frames and 0.1 seconds at 60 steps a second give 4 + 6 = 10.
    ASSERT_EQ(m_frames.size(), 10u);
    for (const FrameLine& f : m_frames)
        EXPECT_GT(f.draw, 0) << "frame " << f.number;
}

TEST_F(FrameReport, DashWritesAfterTheTranscriptEvenWhenALineFails) {
    // The third line fails after two frames, so `frames 5` is not run and the report must end at
    // frame 2.
    const RunResult run = runScript("frames 2\nstate\nfly\nframes 5\n", {"--frame-times", "-"});
    EXPECT_EQ(run.status, 1);
    const int summary = run.indexOf("frames 2");
    // The checks below reach back three lines from the summary, so a smaller index would fall
    // outside the transcript.
    ASSERT_GE(summary, 3);
    EXPECT_EQ(run.out[summary - 3].front(), '{') << "the state line comes first";
    EXPECT_EQ(run.out[summary - 2].rfind("frame 1 step ", 0), 0u);
    EXPECT_EQ(run.out[summary - 1].rfind("frame 2 step ", 0), 0u);
    // The summary's four lines end the transcript, with nothing printed after the total.
    ASSERT_EQ(run.out.size(), static_cast<std::size_t>(summary) + 4);
    EXPECT_EQ(run.out.back().rfind("total median ", 0), 0u);
}

TEST_F(FrameReport, AnUnwritableReportStopsBeforeTheRun) {
    const RunResult run = runScript("frames 1\n", {"--frame-times", writableDir() + "no/such/folder/t.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("error: cannot write the frame-time report"), std::string::npos) << run.err;
    // An empty transcript shows that the script had not begun: even the first scene would have
    // left a line.
    EXPECT_TRUE(run.out.empty());
}

} // namespace
} // namespace apptest
