/*
 * Holds one process-wide atomic switch, read and written with relaxed ordering because it guards
 * no other data.
 */
#include "engine/base/FastPaths.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<bool> g_enabled{true};
}

bool FastPaths::enabled() {
    return g_enabled.load(std::memory_order_relaxed);
}

void FastPaths::setEnabled(bool on) {
    g_enabled.store(on, std::memory_order_relaxed);
}

} // namespace engine
