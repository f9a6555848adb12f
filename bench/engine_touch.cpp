// One touch (began + ended) through 10 menus and 2 layers, against a plain loop doing the same tests.
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/scene/Create.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "tests/support/engine/FreshEngine.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

int g_calls = 0;

class CountingLayer : public engine::Layer {
public:
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        g_calls += int(touches.size());
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        g_calls += int(touches.size());
    }
};

// A running scene of 2 touch layers and 10 one-item menus (100 x 100 items in a row along the top).
void buildScene() {
    enginetest::freshEngine(enginetest::processFolder("mirevale-bench-touch"));
    auto& director = engine::Director::instance();
    auto scene = engine::Scene::create();
    for (int i = 0; i < 2; ++i) {
        auto layer = engine::create<CountingLayer>();
        layer->setTouchEnabled(true);
        scene->addChild(std::move(layer));
    }
    engine::Node* holder = scene->getChildren().back();
    for (int i = 0; i < 10; ++i) {
        auto item = std::make_unique<engine::MenuItem>();
        item->setContentSize({100, 100});
        item->setPosition(60.0f + 100.0f * i, 700);
        item->setCallback([](engine::MenuItem*) { ++g_calls; });
        holder->addChild(engine::Menu::createWithItem(std::move(item)));
    }
    director.runWithScene(std::move(scene));
}

void touch(engine::Vec2 designPoint) {
    const engine::Vec2 view = engine::GLView::shared().convertToView(designPoint);
    auto& director = engine::Director::instance();
    director.dispatchTouchesBegan({{0, view}});
    director.dispatchTouchesEnded({{0, view}});
}

// Misses all 10 menus: both layers get the began and the ended.
void BM_TouchThroughTenMenusToTwoLayers(benchmark::State& state) {
    buildScene();
    for (auto _ : state)
        touch({500, 100});
    benchmark::DoNotOptimize(g_calls);
    engine::Director::resetInstance();
}
BENCHMARK(BM_TouchThroughTenMenusToTwoLayers);

// Taken by the menu asked last (the first one registered), which activates its item.
void BM_TouchTakenByTheLastMenuAsked(benchmark::State& state) {
    buildScene();
    for (auto _ : state)
        touch({60, 700});
    benchmark::DoNotOptimize(g_calls);
    engine::Director::resetInstance();
}
BENCHMARK(BM_TouchTakenByTheLastMenuAsked);

__attribute__((noinline)) void handlerA(int n) {
    g_calls += n;
    benchmark::ClobberMemory();
}
__attribute__((noinline)) void handlerB(int n) {
    g_calls += n;
    benchmark::ClobberMemory();
}

// Baseline: the same 10 rectangle tests and 2 handler calls for the began, 2 calls for the ended.
void BM_BaselinePlainLoop(benchmark::State& state) {
    std::array<engine::Rect, 10> rects;
    for (int i = 0; i < 10; ++i)
        rects[i] = {{10.0f + 100.0f * i, 650}, {100, 100}};
    void (*volatile handlers[2])(int) = {handlerA, handlerB};
    engine::Vec2 point{500, 100};
    for (auto _ : state) {
        benchmark::DoNotOptimize(point);
        bool taken = false;
        for (const engine::Rect& rect : rects)
            taken = taken || rect.containsPoint(point);
        if (!taken) {
            for (auto* handler : handlers)
                handler(1);
            for (auto* handler : handlers)
                handler(1);
        }
    }
    benchmark::DoNotOptimize(g_calls);
}
BENCHMARK(BM_BaselinePlainLoop);

} // namespace
