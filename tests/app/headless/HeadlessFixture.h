#pragma once
#include "tests/support/game/GameFixture.h"

#include <string>
#include <vector>

namespace apptest {

// What a headless run printed and returned.
struct RunResult {
    int status = -1;
    std::vector<std::string> out; // transcript lines
    std::string err;

    bool has(const std::string& line) const;
    // The position of the first line equal to `line`, or -1.
    int indexOf(const std::string& line) const;
    // The lines that start with "{" (dump, state, store), in order.
    std::vector<std::string> jsonLines() const;
};

// Runs a script through the headless program in this process, writing into `writable`.
RunResult runHeadlessScript(const std::string& script, const std::string& writable,
                            std::vector<std::string> extraArgs = {});

// Runs scripts through the headless program in this process, with the fixture's private writable folder.
class HeadlessFixture : public GameFixture {
protected:
    RunResult runScript(const std::string& script, std::vector<std::string> extraArgs = {});
};

} // namespace apptest
