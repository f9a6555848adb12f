// Saving a 1024 x 768 photo-like screenshot with alpha: the engine's PNG writer against SDL2_image's
// IMG_SavePNG.
#include "engine/render/RenderTarget.h"
#include "tests/support/engine/FreshEngine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

namespace {

// Soft waves with grain, a fully clear band at the top and a fading band below it.
engine::Image photo() {
    engine::Image image{1024, 768, {}};
    image.rgba.resize(std::size_t{1024} * 768 * 4);
    // The fixed seed gives the same grain on each call, so both writers save identical pixels and
    // their times and byte counts can be compared.
    std::mt19937 random(7);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            const double v =
                0.5 + 0.25 * std::sin(x * 0.013 + y * 0.007) + 0.2 * std::cos(x * 0.031 - y * 0.019);
            // One grain value from -6 to 6 shifts all three colours of a pixel together.
            const int grain = static_cast<int>(random() % 13) - 6;
            p[0] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(v * 255) + grain, 0, 255));
            p[1] = static_cast<std::uint8_t>(
                std::clamp(static_cast<int>((1 - v) * 200 + y * 0.05) + grain, 0, 255));
            // The clamp matters here: at the right edge x * 0.2 is about 204 and v * 60 can reach
            // 57, which is over 255 together.
            p[2] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(x * 0.2 + v * 60) + grain, 0, 255));
            // Alpha is 0 above row 100, climbs through row 199 (row 150 gives 50 * 255 / 100 =
            // 127), then stays at 255.
            p[3] = static_cast<std::uint8_t>(y < 100 ? 0 : (y < 200 ? (y - 100) * 255 / 100 : 255));
        }
    }
    return image;
}

std::string outputPath(const char* name) {
    return enginetest::processFolder("mirevale-bench-png") + name;
}

void BM_SavePng(benchmark::State& state) {
    const engine::Image image = photo();
    const std::string path = outputPath("engine.png");
    for (auto _ : state) {
        if (!image.savePng(path))
            state.SkipWithError("savePng failed");
    }
    // Each pass writes to the same path, so this is the size of one picture.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void BM_IMG_SavePNG(benchmark::State& state) {
    engine::Image image = photo();
    // The surface borrows image's pixels instead of copying them, so image must outlive it, and
    // SDL_FreeSurface leaves them alone. A row is 1024 * 4 = 4096 bytes, and RGBA32 means bytes in
    // R, G, B, A order on either endianness.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height,
                                                              32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    const std::string path = outputPath("sdl_image.png");
    for (auto _ : state) {
        if (IMG_SavePNG(surface, path.c_str()) != 0)
            state.SkipWithError("IMG_SavePNG failed");
    }
    SDL_FreeSurface(surface);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

BENCHMARK(BM_SavePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IMG_SavePNG)->Unit(benchmark::kMillisecond);

} // namespace
