#pragma once

namespace engine {

class Director;

namespace detail {
// The director that exists now (also while it tears itself down), or nullptr; never creates one.
Director* liveDirector();
} // namespace detail

} // namespace engine
