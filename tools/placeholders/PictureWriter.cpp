/*
 * Paints a placeholder picture on an SDL surface and encodes it as PNG or JPEG in memory. Colours
 * come from a hash of the name, so a picture looks the same on every run. Rendering starts from a
 * transparent surface, lets the entry's style pick a paint method, and sends the result through a
 * memory stream. The paint methods put down areas first, then outlines, then the label, since
 * later drawing covers earlier drawing.
 */
#include "PictureWriter.h"

#include "NameHash.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Expects a hue from 0 to below 360 and the other two from 0 to 1. The hue's sector of 60 degrees
// decides which channels get c and x, and m then lifts all three. Hue 120, saturation 0.5 and
// value 0.8 give c = 0.4, x = 0 and m = 0.4, so the colour is 102, 204, 102.
SDL_Color fromHsv(float hue, float saturation, float value) {
    const float c = value * saturation;
    const float h = hue / 60.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    const float m = value - c;
    auto channel = [m](float v) { return static_cast<Uint8>(std::lround((v + m) * 255.0f)); };
    return {channel(r), channel(g), channel(b), 255};
}

// Changes brightness but keeps alpha; the cap stops a factor above 1 from overflowing a channel.
SDL_Color scaled(SDL_Color c, float factor) {
    auto channel = [factor](Uint8 v) { return static_cast<Uint8>(std::min(255.0f, v * factor)); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

// SDL_FillRect stores the colour without blending, so a translucent colour replaces the pixels
// together with their alpha.
void fill(SDL_Surface* s, const SDL_Rect& r, SDL_Color c) {
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

// The lines lie inside r, so an outline drawn after a fill covers its rim and does not enlarge it.
void outline(SDL_Surface* s, const SDL_Rect& r, int thickness, SDL_Color c) {
    fill(s, {r.x, r.y, r.w, thickness}, c);
    fill(s, {r.x, r.y + r.h - thickness, r.w, thickness}, c);
    fill(s, {r.x, r.y, thickness, r.h}, c);
    fill(s, {r.x + r.w - thickness, r.y, thickness, r.h}, c);
}

// Valid only for surfaces with 32-bit pixels, as render creates them, and for x and y inside the
// surface. The pitch is in bytes, hence the division by 4 for a Uint32 pointer.
void putPixel(SDL_Surface* s, int x, int y, SDL_Color c) {
    auto* row = static_cast<Uint32*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * (s->pitch / 4);
    row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
}

bool isJpegName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.ends_with(".jpg") || lower.ends_with(".jpeg");
}

// One 24th of the shorter side, from 2 to 8 pixels: 120 gives 5, while 40 gives 2 and 400 gives 8.
int borderFor(int w, int h) {
    return std::clamp(std::min(w, h) / 24, 2, 8);
}

// Sizes stop at 0, and the label renderer skips an empty area, so tiny pictures simply go without
// a name.
SDL_Rect inset(const SDL_Rect& r, int by) {
    return {r.x + by, r.y + by, std::max(0, r.w - 2 * by), std::max(0, r.h - 2 * by)};
}

} // namespace

PictureWriter::PictureWriter(LabelRenderer& labels) : m_labels(labels) {}

PictureWriter::Palette PictureWriter::paletteFor(const std::string& name) {
    const std::uint32_t h = nameHash(name);
    const float hue = static_cast<float>(h % 360);
    // Saturation runs from 0.45 to 0.74 and value from 0.70 to 0.95, so no fill is grey or very
    // dark. The shifts draw on other hash bits than the lowest ones.
    const float saturation = 0.45f + static_cast<float>((h >> 9) % 30) / 100.0f;
    const float value = 0.70f + static_cast<float>((h >> 17) % 26) / 100.0f;
    Palette p{};
    p.fill = fromHsv(hue, saturation, value);
    p.border = scaled(p.fill, 0.40f);
    p.grid = scaled(p.fill, 0.85f);
    // The weights follow the eye, which is most sensitive to green. A fill of 102, 204, 102 has a
    // luminance of about 175 and gets black text.
    const float luminance = 0.2126f * p.fill.r + 0.7152f * p.fill.g + 0.0722f * p.fill.b;
    p.text = luminance > 140.0f ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
    return p;
}

void PictureWriter::paintBox(SDL_Surface* s, SDL_Rect box, const Palette& p, const std::string& name) {
    const int border = borderFor(box.w, box.h);
    fill(s, box, p.fill);
    // Large pictures get a 64-unit grid, so positions can be read off a screenshot.
    if (std::min(box.w, box.h) >= 256) {
        // Starts one step in, because the border marks the box's own edge: a box 256 wide at 0
        // gets lines at 64, 128 and 192.
        for (int x = box.x + 64; x < box.x + box.w; x += 64)
            fill(s, {x, box.y, 1, box.h}, p.grid);
        for (int y = box.y + 64; y < box.y + box.h; y += 64)
            fill(s, {box.x, y, box.w, 1}, p.grid);
    }
    outline(s, box, border, p.border);
    // The extra pixel keeps the letters from touching the border.
    m_labels.draw(s, inset(box, border + 1), name, p.text);
    // Screens put their buttons in the middle of a background, so its name is repeated near the corners,
    // inside the band that the level frame covers.
    if (std::min(box.w, box.h) >= 512) {
        // At 30 percent of the width the left and right labels can't meet: in a box 512 wide they
        // cover 56 to 209 and 303 to 456.
        const int w = box.w * 3 / 10;
        const int h = 28;
        const int edge = 56;
        for (const SDL_Rect corner : {SDL_Rect{box.x + edge, box.y + edge, w, h},
                                      SDL_Rect{box.x + box.w - edge - w, box.y + edge, w, h},
                                      SDL_Rect{box.x + edge, box.y + box.h - edge - h, w, h},
                                      SDL_Rect{box.x + box.w - edge - w, box.y + box.h - edge - h, w, h}})
            m_labels.draw(s, corner, name, p.text);
    }
}

void PictureWriter::paintRound(SDL_Surface* s, const Palette& p, const std::string& name) {
    const int w = s->w;
    const int h = s->h;
    const int border = borderFor(w, h);
    // In a 100 by 40 picture the radius is 10. The centre of pixel (0, 0) lies 9.5 outside the
    // shrunken rectangle both ways, about 13.4 in all, so it is left out; pixel (0, 20) is at 9.5
    // and belongs to the border.
    const float radius = std::min(w, h) / 4.0f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance outside the rectangle shrunk by the radius: the shape's edge lies at radius.
            const float dx = std::max({radius - (x + 0.5f), (x + 0.5f) - (w - radius), 0.0f});
            const float dy = std::max({radius - (y + 0.5f), (y + 0.5f) - (h - radius), 0.0f});
            const float d = std::sqrt(dx * dx + dy * dy);
            // Skipped pixels keep the transparency that render gave the surface.
            if (d > radius)
                continue;
            const bool edge =
                d > radius - border || x < border || y < border || x >= w - border || y >= h - border;
            putPixel(s, x, y, edge ? p.border : p.fill);
        }
    }
    // The label area is narrowed by part of the radius as well, to keep the text away from the
    // rounded corners.
    const int pad = border + static_cast<int>(radius * 0.3f);
    m_labels.draw(s, {pad, border + 1, w - 2 * pad, h - 2 * border - 2}, name, p.text);
}

void PictureWriter::paintFrame(SDL_Surface* s, const Palette& p, const std::string& name) {
    const SDL_Rect whole{0, 0, s->w, s->h};
    const int band = std::max(6, std::min(s->w, s->h) / 16);
    const int line = borderFor(s->w, s->h) / 2 + 1;
    fill(s, {0, 0, s->w, band}, p.fill);
    fill(s, {0, s->h - band, s->w, band}, p.fill);
    // Only the four bands are filled; the middle stays transparent.
    fill(s, {0, 0, band, s->h}, p.fill);
    fill(s, {s->w - band, 0, band, s->h}, p.fill);
    outline(s, whole, line, p.border);
    // Inset by band - line, so the inner line ends exactly where the band does: 35 to 40 in a band
    // of 40.
    outline(s, inset(whole, band - line), line, p.border);
    m_labels.draw(s, {band, line, s->w - 2 * band, band - 2 * line}, name, p.text);
}

void PictureWriter::paintStrip(SDL_Surface* s, const Palette& p, const std::string& name) {
    // A see-through band where the list strip sits, and the name on a tab at the top left, where the
    // scene's objects and the frame's own name rarely cover it.
    const int stripHeight = s->h / 6;
    const int tabHeight = std::max(8, s->h / 16);
    const int line = borderFor(s->w, s->h) / 2 + 1;
    SDL_Color translucent = p.fill;
    // This alpha ends up in the picture itself, because fill does not blend; the outline drawn
    // next is opaque.
    translucent.a = 150;
    const SDL_Rect strip{0, s->h - stripHeight, s->w, stripHeight};
    fill(s, strip, translucent);
    outline(s, strip, line, p.border);
    // The tab begins 5 percent from the left, is 35 percent wide and touches the top edge.
    const SDL_Rect tab{s->w / 20, 0, s->w * 7 / 20, tabHeight};
    fill(s, tab, p.fill);
    outline(s, tab, line, p.border);
    m_labels.draw(s, inset(tab, line + 1), name, p.text);
}

void PictureWriter::paintDot(SDL_Surface* s) {
    // Particle textures are tinted by the emitter, so this one is a soft white disc and carries no name.
    const float cx = s->w / 2.0f;
    const float cy = s->h / 2.0f;
    // Half the shorter side, so the disc touches the nearer edges. The manifest requires sizes of
    // at least 1, which keeps this divisor above zero.
    const float r = std::min(cx, cy);
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
            // Squaring makes the disc fade quickly from its centre: halfway out the opacity is
            // 0.25, stored as 64. From the rim outwards it is 0.
            const float a = d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
            putPixel(s, x, y, {255, 255, 255, static_cast<Uint8>(std::lround(a * 255.0f))});
        }
    }
}

Bytes PictureWriter::render(const AssetEntry& entry) {
    // putPixel depends on this format having 32 bits per pixel.
    std::unique_ptr<SDL_Surface, SurfaceFree> surface(
        SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        throw std::runtime_error("cannot make a surface for " + entry.name + ": " + SDL_GetError());
    SDL_Surface* s = surface.get();
    // Styles that leave parts of the canvas unpainted depend on this clearing.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const Palette p = paletteFor(entry.name);
    switch (entry.style) {
    case PictureStyle::Box:
        paintBox(s, {0, 0, s->w, s->h}, p, entry.name);
        break;
    case PictureStyle::Margin:
        // The margin is an eighth of the shorter side but at least 2: a 64 by 64 picture gets a
        // box of 48 by 48.
        paintBox(s, inset({0, 0, s->w, s->h}, std::max(2, std::min(s->w, s->h) / 8)), p, entry.name);
        break;
    case PictureStyle::Round:
        paintRound(s, p, entry.name);
        break;
    case PictureStyle::Frame:
        paintFrame(s, p, entry.name);
        break;
    case PictureStyle::Strip:
        paintStrip(s, p, entry.name);
        break;
    case PictureStyle::Dot:
        paintDot(s);
        break;
    }
    // Must outlive the stream, which appends to it through a pointer.
    Bytes bytes;
    SDL_RWops* out = FileOutput::memoryWriter(bytes);
    if (out == nullptr)
        throw std::runtime_error("cannot open a memory stream: " + std::string(SDL_GetError()));
    // The argument 1 makes SDL_image close the stream, so it must not be closed again here. JPEG
    // quality is 90.
    const int result = isJpegName(entry.name) ? IMG_SaveJPG_RW(s, out, 1, 90) : IMG_SavePNG_RW(s, out, 1);
    // An encoder that reports success but has produced no bytes counts as failed too, so no empty
    // picture is passed on.
    if (result != 0 || bytes.empty())
        throw std::runtime_error("cannot encode " + entry.name + ": " + IMG_GetError());
    return bytes;
}
