#pragma once
#include <cstddef>
#include <ostream>
#include <vector>

// The step and draw time of every frame of a run, in milliseconds, and their summary: the frame-time
// report of `--frame-times`. Times are given by the caller, so the report itself reads no clock.
class FrameTimes {
public:
    struct Frame {
        double step = 0; // the frame's game work, the input handled before it included
        double draw = 0; // drawing its picture (0 when it was not drawn)
        double total() const { return step + draw; }
    };
    // Median, 99th percentile and worst of one column, and the frame (counted from 1) of the worst.
    struct Column {
        double median = 0;
        double p99 = 0;
        double worst = 0;
        std::size_t worstFrame = 0;
    };

    // Adds the next frame.
    void add(double stepMs, double drawMs);
    // Adds a drawing to the last frame (a screenshot after it); ignored before the first frame.
    void addDraw(double drawMs);

    // Nearest-rank median and 99th percentile over every frame; all zero when there is none.
    Column step() const;
    Column draw() const;
    Column total() const;

    // One line per frame ("frame N step S draw D"), then the summary lines "frames N" and
    // "step|draw|total median M p99 P worst W frame N".
    void write(std::ostream& out) const;

private:
    template <class Value> Column summarise(Value value) const;

    std::vector<Frame> m_frames;
};
