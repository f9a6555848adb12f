#pragma once

namespace engine {

// The engine's faster paths: pictures decoded ahead on worker threads, particle descriptions read once,
// large pictures blended only where they are not clear (software renderer), and what an opaque cover
// hides left undrawn. On by default; off gives the paths they replaced, picture for picture and
// effect for effect, so that a benchmark can run both side by side. Set it between frames only.
class FastPaths {
public:
    FastPaths() = delete;
    static bool enabled();
    static void setEnabled(bool on);
};

} // namespace engine
