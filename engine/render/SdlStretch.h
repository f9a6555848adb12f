#pragma once
#include "engine/render/RenderBackend.h"

#include <SDL.h>

namespace engine {

// The squeeze of a whole scene on an SDL renderer: the root is drawn at 1:1 into a scratch texture and
// scaled onto the output in one copy, so every picture blits unscaled (the software renderer's fast
// path) and only the one copy is stretched. Keeps its scratch texture between frames.
class SdlStretch {
public:
    explicit SdlStretch(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~SdlStretch();
    SdlStretch(const SdlStretch&) = delete;
    SdlStretch& operator=(const SdlStretch&) = delete;

    // See RenderBackend::beginStretchedRoot; on true the scratch is the renderer's target until end().
    bool begin(const Transform& rootWorld, const Transform& view, Rgba background, Transform& rootView);
    // Restores the target and copies the scratch over the whole output.
    void end();

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_scratch = nullptr;
    int m_scratchWidth = 0;
    int m_scratchHeight = 0;
    bool m_scratchFailed = false;
    SDL_Texture* m_previous = nullptr;
    SDL_Rect m_source{};
    SDL_Rect m_dest{};
};

} // namespace engine
