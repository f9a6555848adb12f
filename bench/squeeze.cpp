// Why the banner squeeze stays a scratch stretched once: level 1 squeezed to 0.91 on the software
// renderer. Whole frames: today's path (the scene at 1:1 into a scratch, one linear stretch) against every
// picture drawn at its squeezed scale. Then the stretch step alone, from the 1:1 picture to the output
// surface: SDL's linear stretch (today's), SDL's nearest stretch and a vertical-only blend written here,
// each with its largest and mean channel difference from today's picture.
#include "engine/director/Director.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SdlCanvas.h"
#include "engine/scene/Scene.h"
#include "shell/GameState.h"
#include "shell/Navigation.h"
#include "tests/support/engine/FreshEngine.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kSqueeze = 0.91f;

// Returns a borrowed pointer to the Director's running scene. Callers must finish drawing before
// they reset the Director. The level is never stepped here, so every benchmark draws the same
// opening state.
engine::Scene* runLevel(bool squeezed) {
    enginetest::freshEngine(enginetest::processFolder("mirevale-bench-squeeze"));
    resetGameState();
    engine::Director::instance().runWithScene(sceneForLevel(1));
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    scene->setAnchorPoint({0.5f, 0});
    // The anchor is the same in both cases and lies on the bottom edge, so the squeezed and
    // unsqueezed levels share their bottom row. This is what lets preImage() align its picture
    // from below.
    scene->setScaleY(squeezed ? kSqueeze : 1.0f);
    return scene;
}

// The SDL backend with the stretched scratch declined: every picture is drawn at its squeezed scale.
class DirectCanvas : public engine::SdlCanvas {
public:
    using SdlCanvas::SdlCanvas;
    // The last parameter is left unwritten when the stretch is declined. All else is inherited, so
    // the two variants of BM_SqueezedFrame differ in this decision alone.
    bool beginStretchedRoot(const engine::Transform&, const engine::Transform&, engine::Rgba,
                            engine::Transform&) override {
        return false;
    }
};

void BM_SqueezedFrame(benchmark::State& state, bool direct) {
    engine::Scene* scene = runLevel(true);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out);
    {
        // Either canvas is used through the base type, so both variants run the identical loop.
        // The enclosing scope ends the canvas before its renderer is destroyed.
        std::unique_ptr<engine::SdlCanvas> canvas =
            direct ? std::make_unique<DirectCanvas>(renderer) : std::make_unique<engine::SdlCanvas>(renderer);
        engine::NodeRenderer nodes(*canvas);
        for (auto _ : state) {
            nodes.drawFrame(*scene, {0, 0, 0, 255});
            // Runs the commands SDL has queued; without it an iteration could end before the
            // pixels are written.
            SDL_RenderFlush(renderer);
            benchmark::DoNotOptimize(out->pixels);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(out);
    engine::Director::resetInstance();
}
BENCHMARK_CAPTURE(BM_SqueezedFrame, scratch_stretched_once_today, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SqueezedFrame, every_picture_at_its_scale, true)->Unit(benchmark::kMillisecond);

// The 1:1 picture of the squeezed output: 1024 x 844 rows, the unsqueezed level drawn from the bottom.
SDL_Surface* preImage() {
    engine::Scene* scene = runLevel(false);
    // 768 / 0.91 is 843.96, rounded up to 844 so that the stretch has source rows for the whole
    // output height.
    const int rows = static_cast<int>(std::ceil(kHeight / kSqueeze));
    engine::RenderTarget target(kWidth, kHeight);
    target.clear(0, 0, 0, 255);
    target.draw(*scene);
    const engine::Image image = target.readPixels();
    SDL_Surface* pre = SDL_CreateRGBSurfaceWithFormat(0, kWidth, rows, 32, SDL_PIXELFORMAT_ARGB8888);
    // The level fills only the lower 768 rows. The 76 rows above keep this opaque black, the same
    // colour the target is cleared to.
    SDL_FillRect(pre, nullptr, SDL_MapRGBA(pre->format, 0, 0, 0, 255));
    // Copied row by row to convert the channel order and to shift each row down by 844 - 768 = 76:
    // image row 0 goes to row 76 and row 767 to row 843.
    for (int y = 0; y < kHeight; ++y)
        SDL_ConvertPixels(kWidth, 1, SDL_PIXELFORMAT_RGBA32,
                          &image.rgba[static_cast<std::size_t>(y) * kWidth * 4], kWidth * 4,
                          SDL_PIXELFORMAT_ARGB8888,
                          static_cast<Uint8*>(pre->pixels) + (y + rows - kHeight) * pre->pitch, pre->pitch);
    // The pixels have been copied out by now, so the scene can go. The caller owns the returned
    // surface.
    engine::Director::resetInstance();
    return pre;
}

// Rows only: output row y blends the two 1:1 rows around (y + 0.5) / s - 0.5, 8 bits of weight, two
// channels a multiply.
void verticalBlend(const SDL_Surface* pre, SDL_Surface* out) {
    // Both surfaces must be 32-bit ARGB and equally wide, as columns map one to one. From 844 to
    // 768 rows the step is about 1.099.
    const double step = static_cast<double>(pre->h) / out->h;
    for (int y = 0; y < out->h; ++y) {
        // Row centres are matched: output row 0 falls at 0.049, giving rows 0 and 1 with weights
        // 243 and 13; row 1 falls at 1.148, giving rows 1 and 2 with weights 218 and 38. The
        // clamps matter when enlarging, where the first position would be negative and the last
        // could pass the final row.
        const double at = std::max(0.0, (y + 0.5) * step - 0.5);
        const int y0 = std::min(static_cast<int>(at), pre->h - 1);
        const int y1 = std::min(y0 + 1, pre->h - 1);
        const auto w1 = static_cast<Uint32>(std::lround((at - y0) * 256));
        // The weights must add up to exactly 256. A channel then reaches at most 255 * 256 + 128 =
        // 65408, which fits its 16-bit half and cannot carry into the neighbouring channel.
        const Uint32 w0 = 256 - w1;
        const auto* a =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pre->pixels) + y0 * pre->pitch);
        const auto* b =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pre->pixels) + y1 * pre->pitch);
        // Promises the compiler that the output does not overlap the source, which helps it
        // vectorise the loop. The two surfaces must therefore be distinct.
        Uint32* __restrict o = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < out->w; ++x) {
            const Uint32 pa = a[x];
            const Uint32 pb = b[x];
            // Red and blue are weighted together, with 128 added to each for rounding. Values 100
            // and 200 at weights 243 and 13 give 27028 >> 8 = 105.
            const Uint32 rb = ((pa & 0x00ff00ffu) * w0 + (pb & 0x00ff00ffu) * w1 + 0x00800080u) >> 8;
            // Alpha and green are moved down before the multiply so that they have room to grow.
            // Their results end up in the high byte of each half, already in place, so only a mask
            // follows.
            const Uint32 ag = ((pa >> 8) & 0x00ff00ffu) * w0 + ((pb >> 8) & 0x00ff00ffu) * w1 + 0x00800080u;
            o[x] = (rb & 0x00ff00ffu) | (ag & 0xff00ff00u);
        }
    }
}

enum class Stretch { SdlLinear, SdlNearest, VerticalBlend };

void stretch(Stretch kind, SDL_Surface* pre, SDL_Surface* out) {
    switch (kind) {
    case Stretch::SdlLinear:
        // Null rectangles mean the whole of each surface. SDL's linear stretch needs 32-bit
        // surfaces of one format, which is why every surface here is ARGB8888.
        SDL_SoftStretchLinear(pre, nullptr, out, nullptr);
        break;
    case Stretch::SdlNearest:
        SDL_SoftStretch(pre, nullptr, out, nullptr);
        break;
    case Stretch::VerticalBlend:
        verticalBlend(pre, out);
        break;
    }
}

void BM_StretchStep(benchmark::State& state, Stretch kind) {
    SDL_Surface* pre = preImage();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* today = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // The reference is made once, outside the timing, from the same source as the measured output.
    stretch(Stretch::SdlLinear, pre, today);
    for (auto _ : state) {
        stretch(kind, pre, out);
        benchmark::DoNotOptimize(out->pixels);
    }
    int worst = 0;
    double sum = 0;
    const auto* p = static_cast<const Uint8*>(out->pixels);
    const auto* q = static_cast<const Uint8*>(today->pixels);
    // Treats both surfaces as one run of bytes, which relies on rows without padding: 1024 pixels
    // of 4 bytes fill the pitch of 4096. Alpha is compared and counted in the mean like the colour
    // channels.
    for (int i = 0; i < kWidth * kHeight * 4; ++i) {
        const int d = std::abs(p[i] - q[i]);
        worst = std::max(worst, d);
        sum += d;
    }
    state.counters["diff_worst"] = worst;
    state.counters["diff_mean"] = sum / (kWidth * kHeight * 4.0);
    SDL_FreeSurface(today);
    SDL_FreeSurface(out);
    SDL_FreeSurface(pre);
}
// The same two through an SDL renderer, as the backend must go: the 1:1 picture is a render-target
// texture. Today's one copy, against reading it back, blending it here and uploading the result.
void BM_StretchThroughTheRenderer(benchmark::State& state, bool blendHere) {
    SDL_Surface* pre = preImage();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out);
    // Needs target access to be drawn into, while the upload texture below needs streaming access
    // to be locked.
    SDL_Texture* scratch =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pre->w, pre->h);
    SDL_Texture* upload =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, pre);
    SDL_SetRenderTarget(renderer, scratch);
    // Without blending, the copy replaces the scratch's undefined contents, alpha included.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    // A null target switches back to the output surface, where the timed copies must land.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_NONE);
    // Takes effect in the single-copy variant, where 844 rows are squeezed into 768 by the
    // renderer.
    SDL_SetTextureScaleMode(scratch, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(upload, SDL_BLENDMODE_NONE);
    SDL_Surface* readBack = SDL_CreateRGBSurfaceWithFormat(0, pre->w, pre->h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (auto _ : state) {
        if (!blendHere) {
            SDL_RenderCopy(renderer, scratch, nullptr, nullptr);
        } else {
            // SDL reads pixels from the current target, so the scratch has to be bound for the
            // read and unbound before the final copy.
            SDL_SetRenderTarget(renderer, scratch);
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack->pixels,
                                 readBack->pitch);
            SDL_SetRenderTarget(renderer, nullptr);
            void* pixels = nullptr;
            int pitch = 0;
            // Locked memory is for writing only and may not hold the old picture; the blend writes
            // every pixel of it.
            SDL_LockTexture(upload, nullptr, &pixels, &pitch);
            // Wraps the locked memory without copying it, using the pitch SDL reported. Freeing
            // the wrapper leaves the pixels alone, and it must not be used after the unlock, which
            // hands them to the texture.
            SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, kWidth, kHeight, 32, pitch,
                                                                   SDL_PIXELFORMAT_ARGB8888);
            verticalBlend(readBack, view);
            SDL_FreeSurface(view);
            SDL_UnlockTexture(upload);
            SDL_RenderCopy(renderer, upload, nullptr, nullptr);
        }
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(out->pixels);
    }
    SDL_FreeSurface(readBack);
    // Textures go before their renderer, and the renderer before the surface it draws into.
    SDL_DestroyTexture(picture);
    SDL_DestroyTexture(upload);
    SDL_DestroyTexture(scratch);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(out);
    SDL_FreeSurface(pre);
}
BENCHMARK_CAPTURE(BM_StretchThroughTheRenderer, one_linear_copy_today, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StretchThroughTheRenderer, read_back_blend_upload, true)->Unit(benchmark::kMillisecond);

// This variant is compared with a picture made by the same call, so its differences should be
// zero, which checks the comparison itself.
BENCHMARK_CAPTURE(BM_StretchStep, sdl_linear_today, Stretch::SdlLinear)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StretchStep, sdl_nearest, Stretch::SdlNearest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StretchStep, vertical_blend, Stretch::VerticalBlend)->Unit(benchmark::kMillisecond);

} // namespace
