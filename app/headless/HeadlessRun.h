#pragma once
#include <istream>
#include <ostream>

struct Options;

// The headless program: no window and no sound device (SDL's dummy drivers, the recording audio backend),
// the game launched as the host's renderer start does, then the script (options.script, or `stdinScript`
// for "-") run one line at a time. The transcript goes to `out`, errors to `err`. Returns the exit status.
int runHeadless(const Options& options, std::istream& stdinScript, std::ostream& out, std::ostream& err);
