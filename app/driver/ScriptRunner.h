#pragma once
#include "app/driver/Script.h"

#include <istream>
#include <ostream>
#include <string>

class Transcript;

// Carries out script commands on the launched game, the way its host would: touches in view coordinates,
// the back key, the life-cycle hooks, host callbacks queued for the next frame. Frames are stepped only
// by `frames` and `wait`.
class ScriptRunner {
public:
    explicit ScriptRunner(Transcript& transcript) : m_transcript(transcript) {}

    // Reads and runs one line at a time; the first bad line stops the run with "error: line N: WHY" on
    // `err`. Returns the exit status: 0 when every line ran, else 1.
    int run(std::istream& script, std::ostream& err);
    // Carries out one command; false with `error` set when it cannot (an unbuilt level, an unwritable shot).
    bool execute(const ScriptCommand& command, std::string& error);

private:
    bool shot(const std::string& file, std::string& error);

    Transcript& m_transcript;
};
