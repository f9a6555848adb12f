#pragma once
#include <ostream>

struct Options;

// The window program: an SDL2 window at the options' size, resizable, the design space stretched over it,
// fixed 1/60 s frames paced by the display and the clock, SDL2_mixer sound, the mouse and keys as the host's
// input (see WindowInput), host requests and message boxes printed to `out`. Without a display it prints
// one line to `err` pointing to the headless mode. Returns the exit status.
int runWindow(const Options& options, std::ostream& out, std::ostream& err);
