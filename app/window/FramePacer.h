#pragma once

// Fixed frames of one interval against a clock given in seconds: which frames are due, and how long until
// the next one. A backlog of more than `mostAtOnce` frames (the program was stopped, or a frame took long)
// is dropped, so the game never races to catch up.
class FramePacer {
public:
    explicit FramePacer(double interval, int mostAtOnce = 4);

    // Starts counting at `now`: the first frame is due one interval later.
    void start(double now);
    // The frames due at `now` (0 to mostAtOnce), counted as stepped. None while the game is not
    // animating (in the background): the count starts again from `now`, so coming back steps no burst.
    int takeDue(double now, bool animating = true);
    // Seconds from `now` until the next frame is due; 0 when one is due already.
    double untilNext(double now) const;

private:
    double m_interval;
    int m_mostAtOnce;
    double m_next = 0; // when the next frame is due
};
