// A whole level played headless by a scripted player (beside as many frames of an empty scene), the warm
// set-up of a level scene (beside the cold one, its pictures decoded again), and the resident memory of
// levels following one another.
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/reset/EngineReset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "levels/LevelLayer.h"
#include "shell/GameState.h"
#include "shell/Navigation.h"
#include "tests/support/engine/FreshEngine.h"
#include "tests/support/engine/ResidentMemory.h"
#include "tests/support/game/ClearPoint.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int kLevelFrames = 181 * 60 + 1; // through the time-out

// A fresh engine with the placeholder pack, as the tests have it.
void freshEngine() {
    enginetest::freshEngine(enginetest::processFolder("mirevale-bench"));
    resetGameState();
}

LevelLayer* runLevel(int n) {
    engine::Director& director = engine::Director::instance();
    if (director.getRunningScene()) {
        director.replaceScene(sceneForLevel(n));
        director.step();
    } else {
        director.runWithScene(sceneForLevel(n));
    }
    return static_cast<LevelLayer*>(director.getRunningScene()->getChildren().front());
}

void tapAt(engine::Vec2 design) {
    const engine::Vec2 view = engine::GLView::shared().convertToView(design);
    engine::Director::instance().dispatchTouchesBegan({{0, view}});
    engine::Director::instance().dispatchTouchesEnded({{0, view}});
}

struct ScriptedTap {
    int frame;
    engine::Vec2 at;
};

// Twenty finds half a second apart (a pause for the refill after the first ten); worked out on a dry
// run, so that the timed runs replay plain taps.
std::vector<ScriptedTap> scriptFor(int n) {
    std::vector<ScriptedTap> script;
    LevelLayer* level = runLevel(n);
    int frame = 0;
    auto playTo = [&](int target) {
        for (; frame < target; ++frame) {
            engine::Director::instance().step();
        }
    };
    for (int k = 1; k <= 20; ++k) {
        playTo(k <= 10 ? 30 * k : 400 + 30 * (k - 10));
        std::optional<engine::Vec2> at = clearPointOf(*level, k);
        if (!at) {
            std::fprintf(stderr, "level %d: object %d cannot be tapped\n", n, k);
            continue;
        }
        script.push_back({frame, *at});
        tapAt(*at);
    }
    return script;
}

void playScript(const std::vector<ScriptedTap>& script, int n) {
    runLevel(n);
    std::size_t next = 0;
    engine::Director& director = engine::Director::instance();
    for (int frame = 0; frame < kLevelFrames; ++frame) {
        while (next < script.size() && script[next].frame == frame) {
            tapAt(script[next++].at);
        }
        director.step();
    }
}

void BM_WholeLevelPlayed(benchmark::State& state) {
    freshEngine();
    const int n = static_cast<int>(state.range(0));
    const std::vector<ScriptedTap> script = scriptFor(n);
    for (auto _ : state) {
        resetGameState();
        playScript(script, n);
    }
    if (score_temp != 200) {
        state.SkipWithError("the scripted player did not find all twenty objects");
    }
    state.counters["frames"] = kLevelFrames;
}
BENCHMARK(BM_WholeLevelPlayed)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

// Baseline: as many frames stepped over an empty scene, the director's own share of a played level.
void BM_EmptySceneStepped(benchmark::State& state) {
    freshEngine();
    engine::Director& director = engine::Director::instance();
    director.runWithScene(engine::Scene::create());
    for (auto _ : state) {
        for (int frame = 0; frame < kLevelFrames; ++frame) {
            director.step();
        }
    }
    state.counters["frames"] = kLevelFrames;
}
BENCHMARK(BM_EmptySceneStepped)->Unit(benchmark::kMillisecond);

void BM_WarmSetUp(benchmark::State& state) {
    freshEngine();
    const int n = static_cast<int>(state.range(0));
    runLevel(n); // the running scene keeps the level's textures cached
    for (auto _ : state) {
        std::unique_ptr<engine::Scene> scene = sceneForLevel(n);
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_WarmSetUp)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// Baseline: the same set-up with the texture cache emptied before it, so that every picture is read and
// decoded again.
void BM_ColdSetUp(benchmark::State& state) {
    freshEngine();
    const int n = static_cast<int>(state.range(0));
    engine::Director& director = engine::Director::instance();
    director.runWithScene(engine::Scene::create());
    for (auto _ : state) {
        state.PauseTiming();
        director.getTextureCache().removeAllTextures();
        state.ResumeTiming();
        std::unique_ptr<engine::Scene> scene = sceneForLevel(n);
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_ColdSetUp)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// Not a timing: levels 1 to 10 in turn, ten rounds; resident memory must stay within 10 % of round one.
void BM_MemoryFlatAcrossLevels(benchmark::State& state) {
    freshEngine();
    double first = 0, last = 0;
    for (auto _ : state) {
        for (int round = 1; round <= 10; ++round) {
            for (int n = 1; n <= 10; ++n) {
                runLevel(n);
                for (int i = 0; i < 120; ++i) {
                    engine::Director::instance().step();
                }
            }
            (round == 1 ? first : last) = enginetest::residentKiB();
        }
    }
    state.counters["rss_first_KiB"] = first;
    state.counters["rss_last_KiB"] = last;
    state.counters["growth_pct"] = first > 0 ? (last - first) / first * 100.0 : 0;
    if (last > first * 1.10) {
        state.SkipWithError("resident memory grew by more than 10 % over ten rounds of levels");
    }
}
BENCHMARK(BM_MemoryFlatAcrossLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
