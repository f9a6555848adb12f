/*
 * Picks the stream before the run and writes the gathered times to it once at the end; finish does
 * nothing without a successful open or when called again.
 */
#include "app/driver/FrameReport.h"

bool FrameReport::open(const std::string& target, std::ostream& standardOut, std::string& error) {
    if (target == "-") {
        m_out = &standardOut;
        return true;
    }
    m_file.open(target, std::ios::out | std::ios::trunc);
    if (!m_file) {
        error = "cannot write the frame-time report '" + target + "'";
        return false;
    }
    m_out = &m_file;
    return true;
}

void FrameReport::finish() {
    if (!m_out)
        return;
    m_times.write(*m_out);
    m_out = nullptr;
    if (m_file.is_open())
        m_file.close();
}
