// make_placeholders <output directory> <manifest>...
// Writes the placeholder asset pack that the manifests list; exits 1 on a malformed manifest or a write
// error.
#include "Manifest.h"
#include "PackBuilder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

#ifndef MIREVALE_FALLBACK_FONT
#error "MIREVALE_FALLBACK_FONT must name the TTF file that labels and font placeholders use"
#endif

// Works in two stages: all manifests are read and checked before anything touches the output
// directory, so a bad manifest leaves an existing pack as it was. Wrong usage returns 2, apart
// from the 1 for failed work.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output directory> <manifest>...\n",
                     argc > 0 ? argv[0] : "make_placeholders");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> errors;
    std::vector<AssetEntry> entries;
    for (int i = 2; i < argc; ++i) {
        // Errors gather across all manifests, so one run reports the problems of each file instead
        // of stopping at the first bad one.
        std::vector<AssetEntry> some = Manifest::parseFile(argv[i], errors);
        entries.insert(entries.end(), some.begin(), some.end());
    }
    // The check over the combined entries runs only after a clean parse, so assigning its result
    // cannot discard parse errors.
    if (errors.empty())
        errors = Manifest::checkPack(entries);
    if (!errors.empty()) {
        for (const std::string& e : errors)
            std::fprintf(stderr, "%s\n", e.c_str());
        std::fprintf(stderr, "make_placeholders: %zu manifest error(s), nothing written\n", errors.size());
        return 1;
    }

    if (TTF_Init() != 0) {
        std::fprintf(stderr, "make_placeholders: TTF_Init failed: %s\n", TTF_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    int status = 0;
    // The builder lives inside this block, so it is destroyed before IMG_Quit and TTF_Quit on
    // success and on an exception alike. Fonts must be closed while SDL_ttf is still running, so
    // keep that order.
    try {
        const std::filesystem::path output = argv[1];
        std::filesystem::create_directories(output);
        PackBuilder builder(output, MIREVALE_FALLBACK_FONT);
        const PackBuilder::Counts counts = builder.build(entries);
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        std::printf("make_placeholders: %zu files in %s (%d written, %d unchanged) in %lld ms\n",
                    entries.size(), output.string().c_str(), counts.written, counts.unchanged,
                    static_cast<long long>(elapsed.count()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_placeholders: %s\n", e.what());
        status = 1;
    }
    IMG_Quit();
    TTF_Quit();
    return status;
}
