/*
 * Fits a text into a box by trial: it cuts the text into pieces, then wraps them at ever smaller
 * font sizes until the lines fit both ways. The chosen lines are drawn centred, with the target's
 * clip rectangle narrowed to the box for that time. Fonts are opened on demand and kept per size,
 * so later labels reuse them.
 */
#include "LabelRenderer.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kSmallestSize = 6;
constexpr int kLargestSize = 64;

// Pieces keep every character, so a name with two blanks still shows both when it stays on one line.
std::vector<std::string> breakPieces(const std::string& text) {
    // "btn_ok(2).png" gives "btn_", "ok" and "(2).png": a break follows '_' or a blank but comes
    // before '('.
    std::vector<std::string> pieces;
    std::string current;
    for (char c : text) {
        if (c == '(' && !current.empty() && current.back() != ' ') {
            pieces.push_back(current);
            current.clear();
        }
        current += c;
        if (c == '_' || c == ' ') {
            pieces.push_back(current);
            current.clear();
        }
    }
    if (!current.empty())
        pieces.push_back(current);
    return pieces;
}

// Text made up of blanks alone becomes an empty string.
std::string trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

} // namespace

LabelRenderer::LabelRenderer(std::string fontPath) : m_fontPath(std::move(fontPath)) {
    // Opening one size now makes a bad font path fail here and not at the first label.
    fontAt(kSmallestSize);
}

TTF_Font* LabelRenderer::fontAt(int size) {
    // The first request for a size creates an empty slot; if opening fails it stays empty, so a
    // later call tries again.
    auto& slot = m_fonts[size];
    if (!slot) {
        slot.reset(TTF_OpenFont(m_fontPath.c_str(), size));
        if (!slot)
            throw std::runtime_error("cannot open font " + m_fontPath + ": " + TTF_GetError());
    }
    return slot.get();
}

std::vector<std::string> LabelRenderer::wrap(TTF_Font* font, const std::vector<std::string>& pieces,
                                             int maxWidth) const {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& piece : pieces) {
        const std::string joined = line + piece;
        // An empty line takes any piece, even one that is too wide, since pieces are not split
        // further. Blanks at the ends don't count towards the width.
        if (!line.empty() && widthOf(font, trimmed(joined)) > maxWidth) {
            lines.push_back(trimmed(line));
            line = piece;
        } else {
            line = joined;
        }
    }
    // Drops a remainder of blanks, but returns at least one line.
    if (!trimmed(line).empty() || lines.empty())
        lines.push_back(trimmed(line));
    return lines;
}

void LabelRenderer::draw(SDL_Surface* target, const SDL_Rect& area, const std::string& text,
                         SDL_Color colour) {
    if (area.w <= 0 || area.h <= 0 || text.empty())
        return;
    const std::vector<std::string> pieces = breakPieces(text);
    TTF_Font* font = nullptr;
    std::vector<std::string> lines;
    // A line can hardly be taller than the box, so the search starts at its height: 20 starts at
    // 20, 300 at 64 and 4 at 6.
    const int largest = std::clamp(area.h, kSmallestSize, kLargestSize);
    // Going downwards makes the first fit the largest. If nothing fits, font and lines keep the
    // result for the smallest size.
    for (int size = largest; size >= kSmallestSize; --size) {
        font = fontAt(size);
        lines = wrap(font, pieces, area.w);
        // Needed besides the wrapping, because a single piece can still be wider than the box.
        const bool fitsAcross = std::all_of(lines.begin(), lines.end(),
                                            [&](const std::string& l) { return widthOf(font, l) <= area.w; });
        if (fitsAcross && static_cast<int>(lines.size()) * TTF_FontLineSkip(font) <= area.h)
            break;
    }
    const int skip = TTF_FontLineSkip(font);
    // Three lines of 20 in a box 100 high start 20 below its top. A block that is too tall starts
    // above the box and loses both ends to the clip.
    int y = area.y + (area.h - static_cast<int>(lines.size()) * skip) / 2;
    SDL_Rect oldClip;
    SDL_GetClipRect(target, &oldClip);
    SDL_SetClipRect(target, &area);
    for (const std::string& line : lines) {
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), colour);
        if (rendered != nullptr) {
            SDL_Rect place{area.x + (area.w - rendered->w) / 2, y, rendered->w, rendered->h};
            SDL_BlitSurface(rendered, nullptr, target, &place);
            SDL_FreeSurface(rendered);
        }
        // A line that could not be rendered still takes up its height, so the others keep their
        // places.
        y += skip;
    }
    SDL_SetClipRect(target, &oldClip);
}
