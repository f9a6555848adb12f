// Frames of the running game while host callbacks arrive: at a normal rate (one of each kind a frame,
// posted by the frame thread itself) and under a flood (three threads posting as fast as they can).
// Counters: the longest frame, the most callbacks waiting, those dropped as superseded, the growth of
// resident memory over the run, and the store writes and ad notices run per frame. The store's write
// (with its sync) is most of a frame that has one, at both rates.
#include "engine/base/Effects.h"
#include "engine/director/Director.h"
#include "engine/reset/EngineReset.h"
#include "shell/GameState.h"
#include "shell/HostCallbacks.h"
#include "shell/RendererStart.h"
#include "tests/support/engine/FreshEngine.h"
#include "tests/support/engine/ResidentMemory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

void postOneOfEachKind(long round) {
    HostCallbacks::postScaleMyView(std::to_string(10 + round % 90));
    HostCallbacks::postIsAdColonyAdAvailable();
    HostCallbacks::postAdColonyVideoShown();
    HostCallbacks::postSaveShareCallback();
}

// Counts the store writes (flush lines) and the message boxes (one per ad notice run) of the run.
class WriteCounter : public engine::EffectObserver {
public:
    WriteCounter() { engine::Effects::addObserver(this); }
    ~WriteCounter() override { engine::Effects::removeObserver(this); }
    void onEffect(const engine::EffectRecord& record) override {
        writes += record.kind == engine::EffectKind::StoreFlush;
        boxes += record.kind == engine::EffectKind::MessageBox;
    }
    long writes = 0, boxes = 0;
};

void BM_FrameWithHostCallbacks(benchmark::State& state) {
    const bool flood = state.range(0) != 0;
    enginetest::freshEngine(enginetest::processFolder("mirevale-bench-host"));
    resetGameState();
    enginetest::detachGLView(); // so that the renderer start launches the game
    rendererStart(1024, 768);
    engine::Director& director = engine::Director::instance();
    for (int i = 0; i < 30; ++i)
        director.step();

    const double baseMiB = enginetest::residentKiB() / 1024.0;
    double peakMiB = baseMiB;
    std::atomic<bool> stop{false};
    std::vector<std::thread> hosts;
    if (flood) {
        hosts.emplace_back([&] {
            for (long i = 0; !stop.load(std::memory_order_relaxed); ++i)
                HostCallbacks::postScaleMyView(std::to_string(10 + i % 90));
        });
        hosts.emplace_back([&] {
            for (long i = 0; !stop.load(std::memory_order_relaxed); ++i)
                i % 2 ? HostCallbacks::postAdColonyVideoShown() : HostCallbacks::postIsAdColonyAdAvailable();
        });
        hosts.emplace_back([&] {
            while (!stop.load(std::memory_order_relaxed))
                HostCallbacks::postSaveShareCallback();
        });
    }
    WriteCounter counter;
    double longestMs = 0;
    std::size_t mostWaiting = 0;
    long round = 0;
    for (auto _ : state) {
        if (!flood)
            postOneOfEachKind(round);
        mostWaiting = std::max(mostWaiting, director.getBoundedQueue().size());
        const auto start = std::chrono::steady_clock::now();
        director.step();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        longestMs = std::max(longestMs, spent.count());
        if (++round % 16 == 0)
            peakMiB = std::max(peakMiB, enginetest::residentKiB() / 1024.0);
    }
    stop.store(true);
    for (std::thread& host : hosts)
        host.join();
    state.counters["longest_ms"] = longestMs;
    state.counters["most_waiting"] = static_cast<double>(mostWaiting);
    state.counters["dropped"] = static_cast<double>(director.getBoundedQueue().dropped());
    state.counters["memory_MiB"] = peakMiB - baseMiB;
    state.counters["writes_per_frame"] = static_cast<double>(counter.writes) / static_cast<double>(round);
    state.counters["boxes_per_frame"] = static_cast<double>(counter.boxes) / static_cast<double>(round);
    releaseGameApp();
    engine::resetEngine();
}
BENCHMARK(BM_FrameWithHostCallbacks)
    ->ArgName("flood")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.3);

} // namespace
