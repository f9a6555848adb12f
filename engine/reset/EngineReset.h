#pragma once

namespace engine {

// Every engine singleton back to the state of a fresh process: no scenes, timers, handlers, textures,
// host methods, observers of notifications, search paths or stored values; default writable directory
// and GL view. The effects hub keeps its observers.
void resetEngine();

} // namespace engine
