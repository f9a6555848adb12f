#pragma once
#include "engine/render/CoveredCanvas.h"
#include "engine/render/RenderBackend.h"

#include <vector>

namespace engine {

class Node;

// Walks node trees and draws them through a backend, the director's window size (design units, y up)
// stretched over the backend's output pixels (y down). Visible nodes only; a node's children of
// negative z are drawn before it, the others after it, in getChildren() order. Beneath the last large
// opaque cover (Node::coversBoxOpaquely), what lies wholly within it is not drawn: it could not show.
class NodeRenderer {
public:
    // The backend is not owned and must outlive this object.
    explicit NodeRenderer(RenderBackend& backend) : m_backend(backend) {}
    NodeRenderer(const NodeRenderer&) = delete;
    NodeRenderer& operator=(const NodeRenderer&) = delete;

    // Clears the output to `background`, then draws the tree and closes the frame. The backend may draw
    // a squeezed root at 1:1 and stretch it once (see RenderBackend::beginStretchedRoot).
    void drawFrame(Node& root, Rgba background);
    // Draws the tree over what the output already holds, every picture at its final scale.
    void draw(Node& root);

    RenderBackend& backend() { return m_backend; }

private:
    struct Placed {
        Node* node;
        Transform world;
    };
    void setView(const Transform& view);
    void drawTree(Node& node, const Transform& world);
    void place(Node& node, const Transform& world);
    // True when the node is an opaque cover of a good part of the output; `cover` is what it paints.
    bool coverOf(const Placed& placed, PixelSize output, PixelBox& cover) const;
    Transform designToPixels(PixelSize output) const;

    RenderBackend& m_backend;
    Transform m_view;
    std::vector<Placed> m_placed; // the visible nodes of the tree being drawn, in drawing order
};

} // namespace engine
