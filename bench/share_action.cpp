// The main menu's share button, from the tap to the share-sheet request (drop the texture cache, draw the
// menu into a 1024 x 768 target, read it back, save the PNG, ask the host), against the plain PNG save of
// the same frame.
#include "engine/base/Effects.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/render/RenderTarget.h"
#include "engine/reset/EngineReset.h"
#include "engine/scene/Scene.h"
#include "menus/HelloWorld.h"
#include "shell/DesktopHost.h"
#include "shell/GameState.h"
#include "tests/support/engine/FreshEngine.h"
#include "tests/support/engine/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kFramesUntilTheRowTakesTouches = 60;
constexpr int kFramesUntilTheShareTakesTouchesAgain = 120;

// Counts the share-sheet requests.
class ShareRequests : public engine::EffectObserver {
public:
    ShareRequests() { engine::Effects::addObserver(this); }
    ~ShareRequests() override { engine::Effects::removeObserver(this); }
    void onEffect(const engine::EffectRecord& record) override {
        if (record.kind == engine::EffectKind::Host && record.method == "SaveImageAndroidJNI")
            ++m_count;
    }
    int count() const { return m_count; }

private:
    std::atomic<int> m_count{0};
};

std::string writableFolder() {
    return enginetest::processFolder("mirevale-bench-share");
}

void step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine::Director::instance().step();
}

void tapAt(engine::Vec2 design) {
    const engine::Vec2 view = engine::GLView::shared().convertToView(design);
    engine::Director::instance().dispatchTouchesBegan({{0, view}});
    engine::Director::instance().dispatchTouchesEnded({{0, view}});
}

// Where the panel shows an item: the panel menu's position plus the item's.
engine::Vec2 itemOnScreen(HelloWorld& menu, int tag) {
    for (engine::Node* child : menu.getChildren())
        if (engine::Node* item = child->getChildByTag(tag))
            return child->convertToWorldSpace(item->getPosition());
    return {};
}

// Two photo-like JPEG backgrounds, as the game's own pictures are, in a folder of their own: ripples of
// colour over fine noise, which the PNG writer cannot shrink as it shrinks the flat placeholders.
std::string photoBackgrounds() {
    const std::string folder = writableFolder() + "photos/";
    std::filesystem::create_directories(folder);
    std::mt19937 noise(11);
    for (const char* name : {"Bg1.jpg", "Bg2.jpg"}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < surface->h; ++y) {
            auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x) {
                const double ripple = std::sin(std::hypot(x - 300.0, y - 500.0) * 0.05);
                const int grain = static_cast<int>(noise() % 21) - 10;
                row[x * 4 + 0] =
                    static_cast<std::uint8_t>(std::clamp(int(128 + 90 * ripple) + grain, 0, 255));
                row[x * 4 + 1] = static_cast<std::uint8_t>(std::clamp(x / 5 + grain, 0, 255));
                row[x * 4 + 2] = static_cast<std::uint8_t>(std::clamp(y / 4 - grain, 0, 255));
                row[x * 4 + 3] = 255;
            }
        }
        IMG_SaveJPG(surface, (folder + name).c_str(), 90);
        SDL_FreeSurface(surface);
    }
    return folder;
}

// A fresh game running the main menu, its settings panel open and ready; with `photos` the backgrounds
// are photo-like, else the placeholder pack's.
HelloWorld* mainMenuWithOpenPanel(bool photos) {
    enginetest::freshEngine(writableFolder(), photos ? photoBackgrounds() : std::string());
    resetGameState();
    registerDesktopHost(false);
    engine::Director::instance().runWithScene(HelloWorld::scene());
    auto* menu =
        static_cast<HelloWorld*>(engine::Director::instance().getRunningScene()->getChildren().front());
    tapAt(itemOnScreen(*menu, HelloWorld::kSettingTag));
    step(kFramesUntilTheRowTakesTouches);
    return menu;
}

void BM_ShareFromTapToRequest(benchmark::State& state) {
    HelloWorld* menu = mainMenuWithOpenPanel(state.range(0) == 1);
    const engine::Vec2 share = itemOnScreen(*menu, HelloWorld::kShareTag);
    ShareRequests requests;
    int taps = 0;
    for (auto _ : state) {
        tapAt(share);
        ++taps;
        state.PauseTiming();
        step(kFramesUntilTheShareTakesTouchesAgain);
        state.ResumeTiming();
    }
    if (requests.count() != taps)
        state.SkipWithError("a tap on the share button did not end in the share request");
    engine::resetEngine();
}

void BM_PngSaveOfTheSameFrame(benchmark::State& state) {
    HelloWorld* menu = mainMenuWithOpenPanel(state.range(0) == 1);
    tapAt(itemOnScreen(*menu, HelloWorld::kShareTag));
    const std::string path = engine::FileUtils::instance().getWritablePath() + "Image_Save.png";
    const engine::Image frame = enginetest::loadPicture(path); // the frame as the share saved it
    for (auto _ : state) {
        if (!frame.savePng(path))
            state.SkipWithError("savePng failed");
    }
    engine::resetEngine();
}

// Arg 0: the placeholder backgrounds; 1: photo-like ones.
BENCHMARK(BM_PngSaveOfTheSameFrame)->ArgName("photo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShareFromTapToRequest)->ArgName("photo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
