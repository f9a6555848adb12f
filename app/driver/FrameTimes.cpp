/*
 * Gathers one step and draw time per frame and reduces them to a median, a 99th percentile and a
 * worst for the report. The three columns share one summary routine that differs only in the value
 * read from each frame, and write computes them afresh from the stored frames.
 */
#include "app/driver/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The value of nearest rank ceil(p * n) among sorted values.
double rankOf(const std::vector<double>& sorted, double p) {
    // Needs at least one value. With 10 values, p = 0.5 gives rank 5, index 4, and p = 0.99 gives
    // ceil(9.9) = 10, index 9; no values are averaged.
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string milliseconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", ms);
    return text;
}

} // namespace

void FrameTimes::add(double stepMs, double drawMs) {
    m_frames.push_back({stepMs, drawMs});
}

void FrameTimes::addDraw(double drawMs) {
    if (!m_frames.empty())
        m_frames.back().draw += drawMs;
}

template <class Value> FrameTimes::Column FrameTimes::summarise(Value value) const {
    Column column;
    if (m_frames.empty())
        return column;
    std::vector<double> sorted;
    sorted.reserve(m_frames.size());
    // The worst is sought in frame order, before sorting loses which frame a time came from.
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        const double v = value(m_frames[i]);
        sorted.push_back(v);
        // The first frame of the worst time is named.
        if (column.worstFrame == 0 || v > column.worst) {
            column.worst = v;
            column.worstFrame = i + 1;
        }
    }
    std::sort(sorted.begin(), sorted.end());
    column.median = rankOf(sorted, 0.5);
    column.p99 = rankOf(sorted, 0.99);
    return column;
}

FrameTimes::Column FrameTimes::step() const {
    return summarise([](const Frame& f) { return f.step; });
}

FrameTimes::Column FrameTimes::draw() const {
    return summarise([](const Frame& f) { return f.draw; });
}

FrameTimes::Column FrameTimes::total() const {
    return summarise([](const Frame& f) { return f.total(); });
}

void FrameTimes::write(std::ostream& out) const {
    for (std::size_t i = 0; i < m_frames.size(); ++i)
        out << "frame " << i + 1 << " step " << milliseconds(m_frames[i].step) << " draw "
            << milliseconds(m_frames[i].draw) << '\n';
    out << "frames " << m_frames.size() << '\n';
    // The total is ranked by itself, not added up from the other columns: frames of 1+9 and 9+1
    // have step and draw medians of 1 but a total median of 10.
    const std::pair<const char*, Column> columns[] = {{"step", step()}, {"draw", draw()}, {"total", total()}};
    for (const auto& [name, c] : columns)
        out << name << " median " << milliseconds(c.median) << " p99 " << milliseconds(c.p99) << " worst "
            << milliseconds(c.worst) << " frame " << c.worstFrame << '\n';
    out.flush();
}
