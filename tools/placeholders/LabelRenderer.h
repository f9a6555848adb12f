#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Draws a file name as large as it fits into a box, wrapping it at natural breaks ('_', blanks, before '(').
class LabelRenderer {
public:
    // Throws std::runtime_error when the font cannot be opened; needs TTF_Init first.
    explicit LabelRenderer(std::string fontPath);

    // Draws text centred in area of target; below the smallest size it is drawn anyway and clipped.
    void draw(SDL_Surface* target, const SDL_Rect& area, const std::string& text, SDL_Color colour);

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    TTF_Font* fontAt(int size);
    std::vector<std::string> wrap(TTF_Font* font, const std::vector<std::string>& pieces, int maxWidth) const;

    std::string m_fontPath;
    std::map<int, std::unique_ptr<TTF_Font, FontCloser>> m_fonts;
};
