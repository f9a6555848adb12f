#pragma once
#include "engine/render/SdlCanvas.h"

#include <SDL.h>

namespace engine {

class Node;

// Draws node trees through an SdlCanvas onto a renderer's output (a window or an offscreen surface),
// the director's window size (design units, y up) stretched over the output's pixels (y down).
// Visible nodes only; a node's children of negative z are drawn before it, the others after it,
// in getChildren() order. Leave the renderer's scale and logical size at their defaults.
class NodeRenderer {
public:
    // The renderer is not owned and must outlive this object.
    explicit NodeRenderer(SDL_Renderer* renderer);
    ~NodeRenderer();
    NodeRenderer(const NodeRenderer&) = delete;
    NodeRenderer& operator=(const NodeRenderer&) = delete;

    // Clears the output to `background`, then draws the tree. A root squeezed about its anchor (scale 0.5
    // to 1 on each axis) is drawn at 1:1 into a scratch texture and scaled onto the output in one copy.
    void drawFrame(Node& root, SDL_Color background);
    // Draws the tree over what the output already holds, every picture at its final scale.
    void draw(Node& root);

    SdlCanvas& canvas() { return m_canvas; }

private:
    void drawTree(Node& node, const Transform& world);
    bool drawSqueezed(Node& root, const Transform& rootWorld, SDL_Color background);
    Transform designToPixels(int width, int height) const;

    SDL_Renderer* m_renderer;
    SdlCanvas m_canvas;
    SDL_Texture* m_scratch = nullptr;
    int m_scratchWidth = 0;
    int m_scratchHeight = 0;
    bool m_scratchFailed = false;
};

} // namespace engine
