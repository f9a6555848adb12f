// One director frame of a scene of 100 sprites, each running an eased move or scale, plus three timers;
// beside it the same work done to the same sprites by a plain loop (the floor any engine frame stands on).
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kSprites = 100;
constexpr float kDuration = 2.0f;
// Strength of the overshoot in Eased::advance; with 0 the curve would be a plain cubic ease-out
// that stops at its target.
constexpr float kOvershoot = 1.70158f;

// Spreads the targets over a 1024 x 768 area: i = 99 gives (990, 693). The modulo first wraps x at
// i = 103, past the sprites used here.
engine::Vec2 targetOf(int i) {
    return {static_cast<float>(i * 10 % 1024), static_cast<float>(i * 7 % 768)};
}

// Cycles through 0.5 to 1.4; since only odd i scale, the values in use are 0.6, 0.8, 1.0, 1.2 and
// 1.4.
float scaleOf(int i) {
    return 0.5f + static_cast<float>(i % 10) * 0.1f;
}

// Scene building stays outside the timed loop, so only director.step() is measured. The director
// is reset before and after so that the scene run here is not left to a later benchmark.
void BM_EngineFrame(benchmark::State& state) {
    engine::Director::resetInstance();
    engine::Director& director = engine::Director::instance();
    director.setOpenGLView(&engine::GLView::shared());
    auto scene = engine::Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = scene->addChild(std::make_unique<engine::Sprite>());
        sprite->setContentSize({64, 64});
        sprite->setPosition(512, 384);
        std::unique_ptr<engine::ActionInterval> inner;
        if (i % 2 == 0)
            inner = engine::MoveTo::create(kDuration, targetOf(i));
        else
            inner = engine::ScaleTo::create(kDuration, scaleOf(i));
        sprite->runAction(engine::RepeatForever::create(engine::EaseBackOut::create(std::move(inner))));
    }
    // The scheduled lambdas capture these by reference, so the scene must not be stepped once this
    // function has returned.
    std::int64_t everyFrame = 0, everySecond = 0, everyHalf = 0;
    scene->schedule("frame", [&](float) { ++everyFrame; });
    scene->schedule(
        "second", [&](float) { ++everySecond; }, 1.0f);
    scene->schedule(
        "half", [&](float) { ++everyHalf; }, 0.5f);
    director.runWithScene(std::move(scene));

    for (auto _ : state)
        director.step();

    benchmark::DoNotOptimize(everyFrame + everySecond + everyHalf);
    state.counters["frames"] = static_cast<double>(director.getFrameCount());
    engine::Director::resetInstance();
}
BENCHMARK(BM_EngineFrame);

// State of one animated item: moves picks whether advance() writes position or scale, and the
// other keeps its starting value.
struct Eased {
    engine::Vec2 from, to, position;
    float fromScale, toScale, scale;
    double elapsed;
    bool moves;

    // One frame of a repeating eased move or scale, as the engine's actions compute it.
    void advance(float dt) {
        elapsed += dt;
        float t = static_cast<float>(elapsed / kDuration);
        // Carries the excess into the next round: with 2.01 s elapsed, t is held at 1 and 0.01 s
        // remains.
        if (elapsed >= kDuration) {
            t = 1.0f;
            elapsed -= kDuration;
        }
        const float u = t - 1.0f;
        // At t = 0.5, u is -0.5 and eased is 0.25 * 0.35 + 1, about 1.09, so the value passes its
        // target and comes back to it at t = 1.
        const float eased = t == 1.0f ? 1.0f : u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
        if (moves)
            position = from + (to - from) * eased;
        else
            scale = fromScale + (toScale - fromScale) * eased;
        // The next round starts where this one ended. As the target stays the same, later rounds
        // cover almost no distance but do the same arithmetic.
        if (t == 1.0f) {
            from = position;
            fromScale = scale;
        }
    }
};

// Counts frames in place of timers: at 60 frames a second, 120 ticks make everySecond 2 and
// everyHalf 4.
struct Counters {
    std::int64_t everyFrame = 0, everySecond = 0, everyHalf = 0;
    std::int64_t secondFrames = 0, halfFrames = 0;

    void tick() {
        ++everyFrame;
        if (++secondFrames >= 60) {
            secondFrames = 0;
            ++everySecond;
        }
        if (++halfFrames >= 30) {
            halfFrames = 0;
            ++everyHalf;
        }
    }
};

std::vector<Eased> easedItems() {
    std::vector<Eased> items;
    // The values follow the order of Eased's fields. Even items move and odd ones scale, as in
    // BM_EngineFrame.
    for (int i = 0; i < kSprites; ++i)
        items.push_back({{512, 384}, targetOf(i), {512, 384}, 1.0f, scaleOf(i), 1.0f, 0.0, i % 2 == 0});
    return items;
}

// Baseline: the same 100 sprites of a scene, moved and scaled by a plain loop, and three counters.
void BM_PlainLoopBaseline(benchmark::State& state) {
    engine::Director::resetInstance();
    engine::Director::instance().setOpenGLView(&engine::GLView::shared());
    auto scene = engine::Scene::create();
    // Borrowed pointers: the scene owns the sprites and stays in this function, so they remain
    // valid through the loop.
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = scene->addChild(std::make_unique<engine::Sprite>());
        sprite->setContentSize({64, 64});
        sprite->setPosition(512, 384);
        sprites.push_back(sprite);
    }
    std::vector<Eased> items = easedItems();
    Counters counters;
    const float dt = 1.0f / 60;

    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) {
            Eased& item = items[static_cast<std::size_t>(i)];
            item.advance(dt);
            if (item.moves)
                sprites[static_cast<std::size_t>(i)]->setPosition(item.position);
            else
                sprites[static_cast<std::size_t>(i)]->setScale(item.scale);
        }
        counters.tick();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.everyFrame + counters.everySecond + counters.everyHalf);
    engine::Director::resetInstance();
}
BENCHMARK(BM_PlainLoopBaseline);

// For reference: the same arithmetic on a packed array, without any node.
void BM_PackedArrayReference(benchmark::State& state) {
    std::vector<Eased> items = easedItems();
    Counters counters;
    const float dt = 1.0f / 60;
    for (auto _ : state) {
        for (Eased& item : items)
            item.advance(dt);
        counters.tick();
        // Passing the array's address out makes ClobberMemory treat its contents as read, so the
        // compiler cannot drop the writes of advance().
        benchmark::DoNotOptimize(items.data());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.everyFrame + counters.everySecond + counters.everyHalf);
}
BENCHMARK(BM_PackedArrayReference);

} // namespace
