#pragma once
#include "app/driver/FrameTimes.h"

#include <fstream>
#include <ostream>
#include <string>

// The destination of the frame-time report: a file, opened before the run so that a bad path is told at
// once, or "-" for standard output. The report is written once, when the run ends.
class FrameReport {
public:
    // False with `error` set when the file cannot be written.
    bool open(const std::string& target, std::ostream& standardOut, std::string& error);
    FrameTimes& times() { return m_times; }
    // Writes the report (every frame, then the summary) to its destination.
    void finish();

private:
    FrameTimes m_times;
    std::ofstream m_file;
    std::ostream* m_out = nullptr;
};
