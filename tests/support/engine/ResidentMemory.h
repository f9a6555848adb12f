#pragma once

namespace enginetest {

// The process's resident memory in KiB (from /proc/self/statm); 0 when it cannot be read.
double residentKiB();

} // namespace enginetest
