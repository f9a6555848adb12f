#include "engine/render/NodeRenderer.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/textures/TextureCache.h"

namespace engine {

Transform NodeRenderer::designToPixels(PixelSize output) const {
    const Size win = Director::instance().getWinSize();
    const float kx = win.width > 0 ? static_cast<float>(output.width) / win.width : 1.0f;
    const float ky = win.height > 0 ? static_cast<float>(output.height) / win.height : 1.0f;
    return {kx, 0, 0, -ky, 0, static_cast<float>(output.height)};
}

void NodeRenderer::draw(Node& root) {
    m_backend.setView(designToPixels(m_backend.outputSize()));
    drawTree(root, root.nodeToWorldTransform());
    m_backend.endFrame();
    m_backend.uploadAhead(Director::instance().getTextureCache());
}

void NodeRenderer::drawFrame(Node& root, Rgba background) {
    const Transform rootWorld = root.nodeToWorldTransform();
    const Transform view = designToPixels(m_backend.outputSize());
    Transform rootView;
    if (root.isVisible() && m_backend.beginStretchedRoot(rootWorld, view, background, rootView)) {
        m_backend.setView(rootView);
        drawTree(root, Transform::identity());
        m_backend.endStretchedRoot();
        m_backend.endFrame();
        m_backend.uploadAhead(Director::instance().getTextureCache());
        return;
    }
    m_backend.clear(background);
    draw(root);
}

void NodeRenderer::drawTree(Node& node, const Transform& world) {
    if (!node.isVisible())
        return;
    const std::vector<Node*> children = node.getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        drawTree(*children[i], world * children[i]->nodeToParentTransform());
    node.draw(m_backend, world);
    for (; i < children.size(); ++i)
        drawTree(*children[i], world * children[i]->nodeToParentTransform());
}

} // namespace engine
