#pragma once
#include "engine/scene/Node.h"

#include <cstdint>

namespace engine {

// The root of a tree the director runs: window-sized, origin fixed at (0, 0), scaled about its anchor.
class Scene : public Node {
public:
    Scene(); // content size = the director's window size, anchor (0.5, 0.5), anchor ignored for position
    const char* typeName() const override { return "Scene"; }
    // The class name of the first child that has one (the screen's layer), or "".
    const char* className() const override;
    static std::unique_ptr<Scene> create();
    // The texture cache's naming mark when this scene was made: the switch into it keeps the pictures named
    // ahead since then (TextureCache::removeUnusedTextures), so a screen makes its scene before it names any.
    std::uint64_t namingMark() const { return m_namingMark; }

private:
    std::uint64_t m_namingMark;
};

} // namespace engine
