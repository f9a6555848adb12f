#include "engine/render/NodeRenderer.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void clearOutput(SDL_Renderer* renderer, SDL_Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer);
}

bool isUnit(float v) {
    return std::fabs(v - 1.0f) < 1e-6f;
}

} // namespace

NodeRenderer::NodeRenderer(SDL_Renderer* renderer) : m_renderer(renderer), m_canvas(renderer) {}

NodeRenderer::~NodeRenderer() {
    if (m_scratch)
        SDL_DestroyTexture(m_scratch);
}

Transform NodeRenderer::designToPixels(int width, int height) const {
    const Size win = Director::instance().getWinSize();
    const float kx = win.width > 0 ? static_cast<float>(width) / win.width : 1.0f;
    const float ky = win.height > 0 ? static_cast<float>(height) / win.height : 1.0f;
    return {kx, 0, 0, -ky, 0, static_cast<float>(height)};
}

void NodeRenderer::draw(Node& root) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    m_canvas.setView(designToPixels(width, height));
    drawTree(root, root.nodeToWorldTransform());
    m_canvas.endFrame();
}

void NodeRenderer::drawFrame(Node& root, SDL_Color background) {
    const Transform rootWorld = root.nodeToWorldTransform();
    if (root.isVisible() && drawSqueezed(root, rootWorld, background)) {
        m_canvas.endFrame();
        return;
    }
    clearOutput(m_renderer, background);
    draw(root);
}

void NodeRenderer::drawTree(Node& node, const Transform& world) {
    if (!node.isVisible())
        return;
    const std::vector<Node*> children = node.getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        drawTree(*children[i], world * children[i]->nodeToParentTransform());
    node.draw(m_canvas, world);
    for (; i < children.size(); ++i)
        drawTree(*children[i], world * children[i]->nodeToParentTransform());
}

bool NodeRenderer::drawSqueezed(Node& root, const Transform& rootWorld, SDL_Color background) {
    const Transform& r = rootWorld;
    if (std::fabs(r.b) > 1e-6f || std::fabs(r.c) > 1e-6f)
        return false;
    if (r.a < 0.5f || r.a > 1.0f || r.d < 0.5f || r.d > 1.0f || (isUnit(r.a) && isUnit(r.d)))
        return false;
    if (m_scratchFailed || !SDL_RenderTargetSupported(m_renderer))
        return false;
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(m_renderer, &outW, &outH);
    const Size win = Director::instance().getWinSize();
    if (outW <= 0 || outH <= 0 || win.width <= 0 || win.height <= 0)
        return false;
    const double kx = outW / static_cast<double>(win.width);
    const double ky = outH / static_cast<double>(win.height);

    // With q a pixel of the root's own space drawn at 1:1, the output pixel is (a * q.x + ex, d * q.y + ey).
    const double ex = kx * r.tx;
    const double ey = ky * (win.height * (1.0 - r.d) - r.ty);
    const double left = -ex / r.a;
    const double top = -ey / r.d;
    const int qx0 = static_cast<int>(std::floor(left));
    const int qy0 = static_cast<int>(std::floor(top));
    const int width = static_cast<int>(std::ceil((outW - ex) / r.a)) - qx0;
    const int height = static_cast<int>(std::ceil((outH - ey) / r.d)) - qy0;
    if (width <= 0 || height <= 0)
        return false;

    if (!m_scratch || m_scratchWidth != width || m_scratchHeight != height) {
        if (m_scratch)
            SDL_DestroyTexture(m_scratch);
        m_scratch =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!m_scratch) {
            m_scratchFailed = true;
            return false;
        }
        m_scratchWidth = width;
        m_scratchHeight = height;
        SDL_SetTextureBlendMode(m_scratch, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(m_scratch, SDL_ScaleModeLinear);
    }

    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, m_scratch) != 0)
        return false;
    clearOutput(m_renderer, background);
    m_canvas.setView(Transform::translation(static_cast<float>(-qx0), static_cast<float>(-qy0)) *
                     designToPixels(outW, outH));
    drawTree(root, Transform::identity());
    SDL_SetRenderTarget(m_renderer, previous);

    // The scratch holds the pre-image of the whole output (plus less than a pixel), so the copy
    // replaces every output pixel.
    SDL_Rect src{static_cast<int>(std::lround(left)) - qx0, static_cast<int>(std::lround(top)) - qy0,
                 static_cast<int>(std::lround(outW / r.a)), static_cast<int>(std::lround(outH / r.d))};
    src.w = std::min(src.w, width - src.x);
    src.h = std::min(src.h, height - src.y);
    const SDL_Rect dst{0, 0, outW, outH};
    SDL_RenderCopy(m_renderer, m_scratch, &src, &dst);
    return true;
}

} // namespace engine
