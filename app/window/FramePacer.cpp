/*
 * Keeps the time of the next frame in m_next and moves it on by whole intervals, so a late call
 * does not shift later frames.
 */
#include "app/window/FramePacer.h"

#include <algorithm>
#include <cmath>

FramePacer::FramePacer(double interval, int mostAtOnce)
    : m_interval(interval > 0 ? interval : 1.0 / 60), m_mostAtOnce(std::max(1, mostAtOnce)) {}

void FramePacer::start(double now) {
    m_next = now + m_interval;
}

int FramePacer::takeDue(double now, bool animating) {
    if (!animating) {
        start(now);
        return 0;
    }
    if (now < m_next)
        return 0;
    // With an interval of 0.1, m_next 1.0 and `now` 1.25, floor(2.5) + 1 gives 3 frames, and
    // m_next becomes 1.3.
    const double owed = std::floor((now - m_next) / m_interval) + 1;
    if (owed > m_mostAtOnce) {
        // Too far behind: take a few and start the count again from now.
        m_next = now + m_interval;
        return m_mostAtOnce;
    }
    m_next += owed * m_interval;
    return static_cast<int>(owed);
}

double FramePacer::untilNext(double now) const {
    return std::max(0.0, m_next - now);
}
