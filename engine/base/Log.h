#pragma once

namespace engine {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// Engine log: printf-style, one line per call, reaches the effect observers (and stderr when echo is on).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Platform log (priority, tag, text), as the phone's log would get it.
void platformLog(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Echo log lines to stderr as well (off by default; the desktop program turns it on).
void setLogEcho(bool on);

} // namespace engine
