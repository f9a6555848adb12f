#pragma once
#include <string>

namespace engine {
class Node;
}

// The scene tree as one line of JSON.
class SceneDump {
public:
    SceneDump() = delete;
    // A node and its subtree, children in drawing order. Every node has type, tag, z, position, anchor,
    // scale, size, bbox (in the parent's coordinates), visible, opacity and children; screens and overlays
    // add class, sprites and image items picture, labels text and font, items and menus enabled.
    static std::string node(const engine::Node& node);
    // The running scene, or null when none runs.
    static std::string runningScene();
};
