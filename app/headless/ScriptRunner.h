#pragma once
#include "app/headless/Script.h"

#include <istream>
#include <memory>
#include <ostream>
#include <string>

class FrameTimes;
class Transcript;

namespace engine {
class RenderTarget;
}

// Carries out script commands on the launched game, the way its host would: touches in view coordinates,
// the back key, the life-cycle hooks, host callbacks queued for the next frame. Frames are stepped only
// by `frames` and `wait`. With frame times to fill, every stepped frame is timed (the input handled since
// the frame before counts to its step) and so is every drawing of it (`shot`, or each frame when
// `drawFrames` is set).
class ScriptRunner {
public:
    explicit ScriptRunner(Transcript& transcript, FrameTimes* times = nullptr, bool drawFrames = false);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Reads and runs one line at a time; the first bad line stops the run with "error: line N: WHY" on
    // `err`. Returns the exit status: 0 when every line ran, else 1.
    int run(std::istream& script, std::ostream& err);
    // Carries out one command; false with `error` set when it cannot (an unbuilt level, an unwritable shot).
    bool execute(const ScriptCommand& command, std::string& error);

private:
    bool shot(const std::string& file, std::string& error);
    void stepFrame();
    // Draws the running scene offscreen at the frame size, into the same target each time (the frames
    // of `drawFrames` and every shot).
    void drawFrame();

    Transcript& m_transcript;
    FrameTimes* m_times;
    bool m_drawFrames;
    std::unique_ptr<engine::RenderTarget> m_frameTarget;
    double m_inputMs = 0;
};
