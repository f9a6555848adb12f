#pragma once

#include "FileOutput.h"
#include "LabelRenderer.h"
#include "Manifest.h"

#include <SDL.h>

// Paints placeholder pictures: a colour of the name's own, a border, and the name written on it.
class PictureWriter {
public:
    explicit PictureWriter(LabelRenderer& labels);

    // Returns the encoded picture: JPEG for .jpg/.jpeg names, PNG with alpha otherwise.
    // Throws std::runtime_error when SDL cannot make or encode the surface.
    Bytes render(const AssetEntry& entry);

private:
    struct Palette {
        SDL_Color fill;
        SDL_Color border;
        SDL_Color grid;
        SDL_Color text;
    };

    static Palette paletteFor(const std::string& name);
    void paintBox(SDL_Surface* s, SDL_Rect box, const Palette& p, const std::string& name);
    void paintRound(SDL_Surface* s, const Palette& p, const std::string& name);
    void paintFrame(SDL_Surface* s, const Palette& p, const std::string& name);
    void paintStrip(SDL_Surface* s, const Palette& p, const std::string& name);
    static void paintDot(SDL_Surface* s);

    LabelRenderer& m_labels;
};
