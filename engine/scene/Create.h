#pragma once
#include <memory>
#include <utility>

namespace engine {

// The screens' recipe: construct, run init(), hand back an owning handle, or nullptr when init fails.
template <class T, class... Args> std::unique_ptr<T> create(Args&&... args) {
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    if (!node->init())
        return nullptr;
    return node;
}

} // namespace engine
