/*
 * Flattens a node tree into a list in drawing order, then has the nodes draw themselves through
 * the backend. The view must be set before the list is searched for a cover, since coverOf
 * multiplies by m_view; both entry points see to that, then close the frame and let the backend
 * upload ahead. When the root is hidden or the backend declines to stretch it, drawFrame clears
 * and goes on through draw. m_placed holds raw node pointers, so the tree must not lose nodes
 * while it is drawn.
 */
#include "engine/render/NodeRenderer.h"

#include "engine/base/FastPaths.h"
#include "engine/director/Director.h"
#include "engine/render/CoveredCanvas.h"
#include "engine/render/PixelPlacement.h"
#include "engine/scene/Node.h"
#include "engine/textures/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The negative y scale turns y up into y down: for a 480 x 320 window on 960 x 640 pixels, (0, 0)
// lands at (0, 640) and (0, 320) at (0, 0). A window side of 0 gives scale 1 instead of a division
// by zero.
Transform NodeRenderer::designToPixels(PixelSize output) const {
    const Size win = Director::instance().getWinSize();
    const float kx = win.width > 0 ? static_cast<float>(output.width) / win.width : 1.0f;
    const float ky = win.height > 0 ? static_cast<float>(output.height) / win.height : 1.0f;
    return {kx, 0, 0, -ky, 0, static_cast<float>(output.height)};
}

void NodeRenderer::draw(Node& root) {
    setView(designToPixels(m_backend.outputSize()));
    drawTree(root, root.nodeToWorldTransform());
    m_backend.endFrame();
    m_backend.uploadAhead(Director::instance().getTextureCache());
}

void NodeRenderer::drawFrame(Node& root, Rgba background) {
    const Transform rootWorld = root.nodeToWorldTransform();
    const Transform view = designToPixels(m_backend.outputSize());
    Transform rootView;
    if (root.isVisible() && m_backend.beginStretchedRoot(rootWorld, view, background, rootView)) {
        setView(rootView);
        // rootView already covers the root's own transform, so applying rootWorld here would scale
        // the tree twice.
        drawTree(root, Transform::identity());
        m_backend.endStretchedRoot();
        m_backend.endFrame();
        m_backend.uploadAhead(Director::instance().getTextureCache());
        return;
    }
    m_backend.clear(background);
    draw(root);
}

void NodeRenderer::setView(const Transform& view) {
    m_view = view;
    m_backend.setView(view);
}

namespace {

// Smaller opaque pictures are not worth looking beneath: a cover must hide a quarter of the output.
constexpr float kLeastCoverShare = 0.25f;

} // namespace

void NodeRenderer::drawTree(Node& node, const Transform& world) {
    m_placed.clear();
    place(node, world);
    const PixelSize output = m_backend.outputSize();
    std::size_t first = 0;
    PixelBox cover;
    if (FastPaths::enabled()) {
        // Searching from the last drawn node back finds the topmost cover first. Without one,
        // `first` stays 0 and the covered canvas gets no nodes.
        for (std::size_t i = m_placed.size(); i-- > 0;) {
            if (coverOf(m_placed[i], output, cover)) {
                first = i;
                break;
            }
        }
    }
    CoveredCanvas covered(m_backend, m_view, cover);
    for (std::size_t i = 0; i < first; ++i)
        m_placed[i].node->draw(covered, m_placed[i].world);
    for (std::size_t i = first; i < m_placed.size(); ++i)
        m_placed[i].node->draw(m_backend, m_placed[i].world);
}

void NodeRenderer::place(Node& node, const Transform& world) {
    if (!node.isVisible())
        return;
    const std::vector<Node*> children = node.getChildren();
    std::size_t i = 0;
    // Relies on children sorted by z: the first one at 0 or above ends this loop, and the rest
    // follow the node itself.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        place(*children[i], world * children[i]->nodeToParentTransform());
    m_placed.push_back({&node, world});
    for (; i < children.size(); ++i)
        place(*children[i], world * children[i]->nodeToParentTransform());
}

bool NodeRenderer::coverOf(const Placed& placed, PixelSize output, PixelBox& cover) const {
    const Transform m = m_view * placed.world;
    if (std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f)
        return false;
    const Size box = placed.node->getContentSize();
    const Vec2 p0 = m.apply({0, 0});
    const Vec2 p1 = m.apply({box.width, box.height});
    // Where both backends put the edges of an aligned quad, within the output.
    const float x0 = static_cast<float>(std::max(0, toPixel(std::min(p0.x, p1.x))));
    const float y0 = static_cast<float>(std::max(0, toPixel(std::min(p0.y, p1.y))));
    const float x1 = static_cast<float>(std::min(output.width, toPixel(std::max(p0.x, p1.x))));
    const float y1 = static_cast<float>(std::min(output.height, toPixel(std::max(p0.y, p1.y))));
    const float area = static_cast<float>(output.width) * static_cast<float>(output.height);
    // On 960 x 640 pixels the least area is 153600, so a visible part of 480 x 320 just passes.
    if (x1 <= x0 || y1 <= y0 || (x1 - x0) * (y1 - y0) < kLeastCoverShare * area)
        return false;
    // The geometry first: whether a picture is opaque may take a look at all its pixels.
    if (!placed.node->coversBoxOpaquely())
        return false;
    cover = {x0, y0, x1, y1};
    return true;
}

} // namespace engine
