#include "engine/render/SdlStretch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool isUnit(float v) {
    return std::fabs(v - 1.0f) < 1e-6f;
}

} // namespace

SdlStretch::~SdlStretch() {
    if (m_scratch)
        SDL_DestroyTexture(m_scratch);
}

bool SdlStretch::begin(const Transform& rootWorld, const Transform& view, Rgba background,
                       Transform& rootView) {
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
    // The view maps design units onto the output: kx and -ky on the diagonal.
    const double kx = view.a;
    const double ky = -view.d;
    if (outW <= 0 || outH <= 0 || kx <= 0 || ky <= 0)
        return false;
    const double winHeight = outH / ky;

    // With q a pixel of the root's own space drawn at 1:1, the output pixel is (a * q.x + ex, d * q.y + ey).
    const double ex = kx * r.tx;
    const double ey = ky * (winHeight * (1.0 - r.d) - r.ty);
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

    m_previous = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, m_scratch) != 0)
        return false;
    SDL_SetRenderDrawColor(m_renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(m_renderer);
    rootView = Transform::translation(static_cast<float>(-qx0), static_cast<float>(-qy0)) * view;

    // The scratch holds the pre-image of the whole output (plus less than a pixel), so the copy
    // replaces every output pixel.
    m_source = {static_cast<int>(std::lround(left)) - qx0, static_cast<int>(std::lround(top)) - qy0,
                static_cast<int>(std::lround(outW / r.a)), static_cast<int>(std::lround(outH / r.d))};
    m_source.w = std::min(m_source.w, width - m_source.x);
    m_source.h = std::min(m_source.h, height - m_source.y);
    m_dest = {0, 0, outW, outH};
    return true;
}

void SdlStretch::end() {
    SDL_SetRenderTarget(m_renderer, m_previous);
    SDL_RenderCopy(m_renderer, m_scratch, &m_source, &m_dest);
}

} // namespace engine
