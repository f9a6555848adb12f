// One typical level frame drawn at 1024 x 768: the engine's software renderer into an offscreen target
// against a naive baseline that draws node by node and squeezes with SDL_RenderSetScale, and the GLES
// backend into an EGL pbuffer on llvmpipe (Mesa's software rasteriser) against that software renderer.
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/EglContext.h"
#include "engine/render/GlesCanvas.h"
#include "engine/render/GlesDevice.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <unordered_map>

namespace {

// The same size serves as frame, design resolution and render target, so a design unit is one
// pixel and no view scaling mixes with the squeeze.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kSqueeze = 0.91f;

// A picture with gradients and grain; with alpha: clear, opaque and fading tiles.
std::shared_ptr<engine::Texture> picture(int width, int height, bool alpha, unsigned seed) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            Uint32 a = 255;
            if (alpha) {
                // Diagonal bands of 64-pixel tiles: x = 200, y = 70 gives (3 + 1) % 3 = 1, opaque.
                // A fading tile takes its alpha from x across the whole picture, not across the
                // tile. In the 80 x 80 object the 64 x 64 corner is clear, the two strips beside
                // it are opaque and the last 16 x 16 fades from 204 to 251.
                const int tile = (x / 64 + y / 64) % 3;
                a = tile == 0 ? 0 : tile == 1 ? 255 : static_cast<Uint32>(x * 255 / width);
            }
            // The mask makes the red wrap, not clamp: at x = 1023 of 1024 the gradient is 254, and
            // a grain of 15 gives 269 & 255 = 13, a dark speckle. The fixed seed and the order of
            // the two draws per pixel make each run paint the same picture.
            const Uint32 r = (x * 255 / width + random() % 16) & 255;
            const Uint32 g = (y * 255 / height) & 255;
            const Uint32 b = random() % 64;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return std::make_shared<engine::Texture>(surface, "bench picture");
}

// Needed before every scene is built, because the benchmarks reset the Director when they finish.
void setUpEngine() {
    engine::GLView::shared().setFrameSize(kWidth, kHeight);
    engine::GLView::shared().setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ExactFit);
    engine::Director::instance().setOpenGLView(&engine::GLView::shared());
}

// 3 full-screen pictures (two with alpha), 40 sprites of 80 x 80 at non-uniform scales, 5 labels.
std::unique_ptr<engine::Scene> levelFrame(bool squeezed) {
    setUpEngine();
    auto scene = engine::Scene::create();
    for (int i = 0; i < 3; ++i) {
        auto sprite = std::make_unique<engine::Sprite>();
        // Only the first picture is opaque. The other two share one tile pattern, so they are
        // clear in the same places and differ only in grain.
        sprite->setTexture(picture(kWidth, kHeight, i > 0, 1 + i));
        scene->addChild(std::move(sprite))->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    }
    // One texture for all forty sprites, so a renderer may join their draws and the baseline's
    // cache holds a single entry for them.
    const std::shared_ptr<engine::Texture> object = picture(80, 80, true, 9);
    for (int i = 0; i < 40; ++i) {
        auto sprite = std::make_unique<engine::Sprite>();
        sprite->setTexture(object);
        engine::Node* node = scene->addChild(std::move(sprite), 2);
        // Ten columns by four rows. Sprite 27 is in column 7, row 2, at (725, 460); its scale of
        // 1.2 by 0.7 makes it 96 x 56.
        node->setPosition(60.0f + (i % 10) * 95.0f, 180.0f + (i / 10) * 140.0f);
        node->setScale(1.0f + (i % 5) * 0.1f, 0.7f + (i % 3) * 0.15f);
    }
    for (int i = 0; i < 5; ++i)
        scene->addChild(engine::Label::create("Score : " + std::to_string(120 * i), "Arial", 30), 5)
            ->setPosition(120.0f + i * 190.0f, 60.0f);
    if (squeezed) {
        // With the anchor on the bottom edge the squeeze leaves y = 0 in place and brings the top
        // from 768 down to about 699.
        scene->setAnchorPoint({0.5f, 0});
        scene->setScaleY(kSqueeze);
    }
    return scene;
}

void BM_RenderFrame(benchmark::State& state, bool squeezed) {
    auto scene = levelFrame(squeezed);
    engine::RenderTarget target(kWidth, kHeight);
    for (auto _ : state) {
        target.clear();
        target.draw(*scene);
        benchmark::ClobberMemory();
    }
    // Read after the loop, so it is the count of the last frame and not a sum; the scene does not
    // change between frames.
    state.counters["draw_calls"] = static_cast<double>(target.lastDrawCalls());
    engine::Director::resetInstance();
}

// The frame as a host's renderer thread draws it: into the context's own surface, finished as before a
// swap (llvmpipe rasterises at the flush).
void BM_GlesFrame(benchmark::State& state, bool squeezed) {
    auto scene = levelFrame(squeezed);
    engine::EglContext context(kWidth, kHeight);
    if (!context.valid()) {
        state.SkipWithError(context.error().c_str());
        return;
    }
    {
        // The inner scope destroys the renderer, canvas and device while the EGL context that
        // their GL objects need still exists.
        engine::GlesDevice device;
        engine::GlesCanvas canvas(device, 0, {kWidth, kHeight});
        engine::NodeRenderer nodes(canvas);
        for (auto _ : state) {
            nodes.drawFrame(*scene, {0, 0, 0, 0});
            // GL calls may return before their work is done; without this wait the loop would time
            // little more than the submission.
            glFinish();
        }
        state.counters["draw_calls"] = static_cast<double>(canvas.lastFrameDrawCalls());
    }
    engine::Director::resetInstance();
}

// The baseline: every picture copied with its own scale, default nearest filtering, always blended.
class NaiveCanvas : public engine::Canvas {
public:
    NaiveCanvas(SDL_Renderer* renderer, engine::Transform view) : m_renderer(renderer), m_view(view) {}
    // Must run before the renderer is destroyed, since SDL destroys a renderer's textures along
    // with it.
    ~NaiveCanvas() override {
        for (auto& [id, texture] : m_textures)
            SDL_DestroyTexture(texture);
    }
    void drawTexture(const engine::Texture& texture, const engine::Rect& source, engine::Size size,
                     const engine::Transform& world, engine::Tint tint, engine::BlendMode blend) override {
        SDL_Texture* t = textureFor(texture, tint, blend);
        const engine::Transform m = m_view * world;
        // Two opposite corners describe the box only while the transforms hold nothing but offsets
        // and scales, as in this frame.
        const engine::Vec2 p0 = m.apply({0, 0});
        const engine::Vec2 p1 = m.apply({size.width, size.height});
        const SDL_Rect src{static_cast<int>(source.origin.x), static_cast<int>(source.origin.y),
                           static_cast<int>(source.size.width), static_cast<int>(source.size.height)};
        // The view flips y, so the picture's origin lands at the larger y. Unsqueezed, a
        // full-screen picture gives p0 = (0, 768) and p1 = (1024, 0), hence a box at 0 that is 768
        // high. Taking the minimum and the absolute size keeps the extent positive.
        const SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x),
                            std::fabs(p1.y - p0.y)};
        SDL_RenderCopyF(m_renderer, t, &src, &dst);
    }
    void drawQuads(const engine::Texture&, const Quad*, std::size_t, engine::BlendMode) override {}

private:
    SDL_Texture* textureFor(const engine::Texture& texture, engine::Tint tint, engine::BlendMode blend) {
        // The reference points into the map: a new id inserts a null entry, which the creation
        // below fills in place. Later draws of that id reuse the texture.
        SDL_Texture*& t = m_textures[texture.id()];
        if (!t)
            t = SDL_CreateTextureFromSurface(m_renderer, texture.surface());
        // Tint, opacity and blend mode are state of the cached texture, which many sprites share,
        // so they are set again for each draw to replace what the previous sprite left.
        SDL_SetTextureColorMod(t, tint.color.r, tint.color.g, tint.color.b);
        SDL_SetTextureAlphaMod(t, tint.opacity);
        SDL_SetTextureBlendMode(t, blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD
                                                                        : SDL_BLENDMODE_BLEND);
        return t;
    }

    SDL_Renderer* m_renderer;
    engine::Transform m_view;
    std::unordered_map<std::uint64_t, SDL_Texture*> m_textures;
};

// Draws a node before its children and takes these in list order, so later siblings cover earlier
// ones. An invisible node hides its whole subtree. The root's own transform is not applied here:
// the caller supplies it in `world` or by other means.
void naiveDraw(engine::Node& node, const engine::Transform& world, NaiveCanvas& canvas) {
    if (!node.isVisible())
        return;
    node.draw(canvas, world);
    for (engine::Node* child : node.getChildren())
        naiveDraw(*child, world * child->nodeToParentTransform(), canvas);
}

void BM_NaiveFrame(benchmark::State& state, bool squeezed) {
    auto scene = levelFrame(squeezed);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // The squeeze as a render scale about the top left corner, the scene's own offset put back by the view.
    const engine::Transform r = scene->nodeToParentTransform();
    // The render scale multiplies the view's result, so offsets are divided by it first. With r.d
    // = 0.91 and r.ty = 0, ey is 69.12 and the view's offset is 768 + 75.96 = 843.96. Scene y = 0
    // then lands at 843.96 * 0.91 = 768, the bottom edge, and y = 768 at 69.12. Unsqueezed, this
    // is a plain vertical flip.
    const float ey = kHeight * (1 - r.d) - r.ty;
    const engine::Transform view{1, 0, 0, -1, r.tx / r.a, kHeight + ey / r.d};
    {
        NaiveCanvas canvas(renderer, view);
        for (auto _ : state) {
            SDL_RenderSetScale(renderer, r.a, r.d);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
            SDL_RenderClear(renderer);
            // Starts from identity because the render scale and the view already carry the scene's
            // transform; passing it here would squeeze twice.
            naiveDraw(*scene, engine::Transform::identity(), canvas);
            // SDL queues its draw commands, so the flush brings the actual pixel work into the
            // timed iteration.
            SDL_RenderFlush(renderer);
            benchmark::DoNotOptimize(surface->pixels);
        }
    }
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    engine::Director::resetInstance();
}

BENCHMARK_CAPTURE(BM_RenderFrame, unsqueezed, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderFrame, squeezed, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NaiveFrame, unsqueezed, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NaiveFrame, squeezed, true)->Unit(benchmark::kMillisecond);
// Wall-clock time, because llvmpipe can rasterise on threads of its own, whose work the main
// thread's CPU time would miss.
BENCHMARK_CAPTURE(BM_GlesFrame, unsqueezed, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_GlesFrame, squeezed, true)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
