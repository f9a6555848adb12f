// The road a player takes, every frame stepped and drawn at 1024 x 768 with the banner squeeze at 0.91:
// splash, main menu, page selection, page 1, level 1 played to completion (finds, two hints, a pause), the
// level-complete overlay, next to level 2, its time-out and the game-over overlay. Arg 1 runs the engine's
// fast paths (decoding ahead, particle descriptions read once, large pictures blended only where they are
// not clear, what an opaque cover hides left out); arg 0 turns them off, the baseline of the same run.
// Frame-thread time of each frame = its input + step + draw.
#include "engine/base/FastPaths.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/RenderTarget.h"
#include "engine/reset/EngineReset.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/Store.h"
#include "levels/LevelLayer.h"
#include "shell/DesktopHost.h"
#include "shell/GameState.h"
#include "shell/HostCallbacks.h"
#include "shell/RendererStart.h"
#include "tests/support/engine/FreshEngine.h"
#include "tests/support/game/ClearPoint.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

enum class Tag { Plain, Menu, EnterLevel, Overlay, Find, Other };

struct Frame {
    double ms;
    Tag tag;
    double inputMs = 0; // the parts of ms
    double stepMs = 0;
};

// Reads every asset once, so that neither mode pays for the disk.
void warmFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(MIREVALE_TEST_ASSETS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    }
}

class Road {
public:
    Road() : m_target(1024, 768) {}

    void tapAt(engine::Vec2 gl) {
        const engine::Vec2 view = engine::GLView::shared().convertToView(gl);
        const double start = nowMs();
        engine::Director::instance().dispatchTouchesBegan({{0, view}});
        engine::Director::instance().dispatchTouchesEnded({{0, view}});
        m_input += nowMs() - start;
    }
    // Taps the centre of a menu item where it is drawn (squeezed with its scene).
    void press(const engine::Node* item) {
        tapAt(item->getParent()->convertToWorldSpace(item->getPosition()));
    }
    void host(const std::string& percent) { HostCallbacks::postScaleMyView(percent); }

    // One frame: its input (given before it) and step, then its picture.
    void frame(Tag tag = Tag::Plain) {
        const std::size_t overlays = m_overlays;
        double start = nowMs();
        engine::Director::instance().step();
        const double step = nowMs() - start;
        m_target.clear(0, 0, 0, 255);
        if (engine::Scene* scene = engine::Director::instance().getRunningScene())
            m_target.draw(*scene);
        const double ms = m_input + nowMs() - start;
        const double input = m_input;
        m_input = 0;
        // Counted between frames, so that an overlay added by input counts to the frame after it.
        m_overlays = overlayCount();
        if ((tag == Tag::Plain || tag == Tag::Other) && m_overlays > overlays)
            tag = Tag::Overlay;
        m_frames.push_back({ms, tag, input, step});
    }
    void frames(int n, Tag tag = Tag::Plain) {
        for (int i = 0; i < n; ++i)
            frame(tag);
    }

    LevelLayer* level() const {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        return scene ? dynamic_cast<LevelLayer*>(scene->getChildren().front()) : nullptr;
    }
    // The first image item of the named child class of the level (an overlay), or of the level itself.
    const engine::Node* button(const char* overlayClass, int index) const {
        const engine::Node* owner = level();
        if (overlayClass != nullptr) {
            owner = nullptr;
            for (engine::Node* child : level()->getChildren())
                if (std::string(child->className()) == overlayClass)
                    owner = child;
        }
        int seen = 0;
        for (engine::Node* child : owner->getChildren())
            if (std::string(child->typeName()) == "Menu" && seen++ == index)
                return child->getChildren().front();
        return nullptr;
    }
    // A point of object k's box that no earlier box holds, above the buttons' strip (layer space, as the
    // level tests it).
    std::optional<engine::Vec2> clearPointOf(int k) const {
        return ::clearPointOf(*level(), k, [](engine::Vec2 p) { return p.y > 130; });
    }
    void find(int k) {
        if (std::optional<engine::Vec2> at = clearPointOf(k)) {
            tapAt(*at);
            frame(Tag::Find);
            ++m_finds;
        }
    }

    const std::vector<Frame>& recorded() const { return m_frames; }
    int finds() const { return m_finds; }

private:
    std::size_t overlayCount() const {
        LevelLayer* l = level();
        if (!l)
            return 0;
        std::size_t count = 0;
        for (engine::Node* child : l->getChildren())
            count += std::string(child->className()).empty() ? 0 : 1;
        return count;
    }

    engine::RenderTarget m_target;
    std::vector<Frame> m_frames;
    double m_input = 0;
    std::size_t m_overlays = 0;
    int m_finds = 0;
};

void launch() {
    releaseGameApp();
    enginetest::freshEngine(enginetest::processFolder("mirevale-bench-road"));
    enginetest::detachGLView(); // so that the renderer start launches the game
    resetGameState();
    engine::Store::resetInstance();
    registerDesktopHost(false);
    rendererStart(1024, 768);
}

void playRoad(Road& road) {
    road.frames(30, Tag::Menu); // splash
    road.tapAt({538, 203});     // play
    road.frame(Tag::Other);     // main menu takes over
    road.host("90");            // the banner squeeze, 0.91
    road.frames(60, Tag::Menu);
    road.tapAt({500, 324}); // Start
    road.frames(30, Tag::Menu);
    road.tapAt({527, 365}); // page 1
    road.frames(30, Tag::Menu);
    road.tapAt({340, 498}); // level 1
    road.frame(Tag::EnterLevel);
    road.frames(30);

    road.press(road.button(nullptr, 0)); // pause
    road.frame();
    road.frames(30);
    road.press(road.button("Pausescreen", 3)); // resume
    road.frames(30);
    for (int k = 1; k <= 10; ++k) {
        road.find(k);
        road.frames(29);
        if (k == 3 || k == 7) {
            road.press(road.button(nullptr, 1)); // hint
            road.frame(Tag::Other);
            road.frames(29);
        }
    }
    road.frames(170); // the refill
    for (int k = 11; k <= 20; ++k) {
        road.find(k);
        road.frames(29);
    }
    road.frames(150); // the completion step and its overlay
    road.frames(60);
    road.press(road.button("Levelcomplete", 4)); // next
    road.frame(Tag::Other);
    road.frames(181 * 60 + 60); // level 2 runs out of time: the game-over overlay
}

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

std::vector<double> of(const std::vector<Frame>& frames, Tag tag) {
    std::vector<double> ms;
    for (const Frame& f : frames)
        if (f.tag == tag)
            ms.push_back(f.ms);
    return ms;
}

void BM_Road(benchmark::State& state) {
    const bool fast = state.range(0) != 0;
    warmFiles();
    engine::FastPaths::setEnabled(fast);
    std::vector<Frame> frames;
    int finds = 0;
    for (auto _ : state) {
        launch();
        Road road;
        playRoad(road);
        frames = road.recorded();
        finds = road.finds();
    }
    engine::FastPaths::setEnabled(true);
    if (finds != 20 || score_temp != 200)
        state.SkipWithError("the scripted player did not find all twenty objects");
    std::vector<double> all;
    for (const Frame& f : frames)
        all.push_back(f.ms);
    const std::vector<double> overlay = of(frames, Tag::Overlay);
    const std::vector<double> find = of(frames, Tag::Find);
    const double plain = percentile(of(frames, Tag::Plain), 0.5);
    // Each find (and overlay) beside the plain frames just before it, so that the load of the moment
    // cancels out.
    auto overBefore = [&](std::size_t i) {
        std::vector<double> before;
        for (std::size_t j = i; j > 0 && before.size() < 10; --j)
            if (frames[j - 1].tag == Tag::Plain)
                before.push_back(frames[j - 1].ms);
        return frames[i].ms - percentile(before, 0.5);
    };
    std::vector<double> findOver;
    std::vector<double> overlayOver;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].tag == Tag::Find)
            findOver.push_back(overBefore(i));
        if (frames[i].tag == Tag::Overlay)
            overlayOver.push_back(overBefore(i));
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["enter_level_ms"] = percentile(of(frames, Tag::EnterLevel), 1.0);
    // Where the special frames' time goes: input, step, and the rest (the draw).
    for (const Frame& f : frames) {
        if (f.tag == Tag::EnterLevel) {
            state.counters["enter_level_input_ms"] = f.inputMs;
            state.counters["enter_level_step_ms"] = f.stepMs;
        }
    }
    state.counters["overlays"] = static_cast<double>(overlay.size());
    state.counters["overlay_worst_ms"] = percentile(overlay, 1.0);
    state.counters["overlay_over_plain_worst_ms"] = percentile(overlayOver, 1.0);
    state.counters["plain_median_ms"] = plain;
    state.counters["find_median_ms"] = percentile(find, 0.5);
    state.counters["find_worst_ms"] = percentile(find, 1.0);
    state.counters["find_over_plain_median_ms"] = percentile(findOver, 0.5);
    state.counters["find_over_plain_worst_ms"] = percentile(findOver, 1.0);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["worst_ms"] = percentile(all, 1.0);
    releaseGameApp();
    engine::resetEngine();
}
BENCHMARK(BM_Road)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
