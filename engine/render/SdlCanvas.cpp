/*
 * Draws textured quads through an SDL renderer, holding one renderer copy per texture id in
 * m_cache. entryFor finds that copy, takes one uploaded ahead or uploads it now. Quads that are
 * axis-aligned after m_view are rounded to whole pixels and copied at once; others gather as
 * triangles in m_vertices and m_indices until flushGeometry sends them. endFrame advances m_frame,
 * the clock by which entries age, and dooms the copies that went unused for too long.
 */
#include "engine/render/SdlCanvas.h"

#include "engine/base/FastPaths.h"
#include "engine/base/Log.h"
#include "engine/render/PixelPlacement.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

SdlCanvas::SdlCanvas(SDL_Renderer* renderer)
    : m_renderer(renderer), m_aheadCopies(renderer), m_stretch(renderer) {}

// Must run while the renderer is alive: destroying an SDL renderer frees its textures, and these
// pointers would then dangle.
SdlCanvas::~SdlCanvas() {
    for (auto& [id, entry] : m_cache) {
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    }
}

PixelSize SdlCanvas::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(m_renderer, &size.width, &size.height);
    return size;
}

void SdlCanvas::clear(Rgba color) {
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(m_renderer);
}

bool SdlCanvas::beginStretchedRoot(const Transform& rootWorld, const Transform& view, Rgba background,
                                   Transform& rootView) {
    return m_stretch.begin(rootWorld, view, background, rootView);
}

void SdlCanvas::endStretchedRoot() {
    m_stretch.end();
    // The stretch counts as one draw call, on top of those made for the tree.
    countDrawCall();
}

// Marks the entry as used this frame. The result is nullptr when the upload failed, and must not
// be held past endFrame, which may erase the entry.
SdlCanvas::Entry* SdlCanvas::entryFor(const Texture& texture) {
    auto found = m_cache.find(texture.id());
    if (found != m_cache.end()) {
        found->second.lastFrame = m_frame;
        return found->second.texture ? &found->second : nullptr;
    }
    Entry entry;
    entry.lastFrame = m_frame;
    // The same pixels may have been uploaded before the texture was made of them.
    entry.texture = m_aheadCopies.take(texture.aheadSerial());
    if (!entry.texture && texture.surface())
        entry.texture = SdlAheadCopies::upload(m_renderer, texture.surface());
    if (entry.texture) {
        // Visible cells are noted just for pictures with clear parts; an empty list makes copyRect
        // copy the whole rectangle.
        entry.opaque = texture.isOpaque();
        if (!entry.opaque && texture.visibleCells().useful())
            entry.visible = texture.visibleCells().rects();
    }
    if (!entry.texture)
        log("cannot draw picture %s: %s", texture.name().c_str(), SDL_GetError());
    // A failed upload is remembered too, so it is logged once and not retried every frame.
    Entry& stored = m_cache.emplace(texture.id(), entry).first->second;
    return stored.texture ? &stored : nullptr;
}

// Refreshes the age of an existing copy; a texture without one is not uploaded for this.
void SdlCanvas::keep(const Texture& texture) {
    auto found = m_cache.find(texture.id());
    if (found != m_cache.end())
        found->second.lastFrame = m_frame;
}

void SdlCanvas::uploadAhead(const TextureCache& cache) {
    // Entries whose upload failed count as copied too, so they are not uploaded ahead again.
    m_aheadCopies.update(cache.aheadPictures(), [this](std::uint64_t id) { return m_cache.count(id) != 0; });
}

void SdlCanvas::prepare(const Entry& entry, Tint tint, BlendMode blend, bool allowCopy) const {
    // Colour, alpha and blend mode are state of the SDL texture and outlast a draw, so they are
    // set anew before each one; otherwise the previous tint would show.
    SDL_SetTextureColorMod(entry.texture, tint.color.r, tint.color.g, tint.color.b);
    SDL_SetTextureAlphaMod(entry.texture, tint.opacity);
    SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Blending an opaque picture at full opacity gives its own pixels: copy them, much faster.
    if (allowCopy && blend == BlendMode::Alpha && entry.opaque && tint.opacity == 255)
        mode = SDL_BLENDMODE_NONE;
    SDL_SetTextureBlendMode(entry.texture, mode);
}

void SdlCanvas::copyRect(const Entry& entry, const SDL_Rect& source, Vec2 p0, Vec2 p1, bool flipX,
                         bool flipY) {
    // Rounding edges instead of sizes makes neighbours meet: quads from 0 to 10.4 and from 10.4 to
    // 20.8 fill pixels 0 to 10 and 10 to 21. A quad from 3.1 to 3.4 rounds to nothing and is
    // dropped.
    const int x0 = toPixel(std::min(p0.x, p1.x));
    const int x1 = toPixel(std::max(p0.x, p1.x));
    const int y0 = toPixel(std::min(p0.y, p1.y));
    const int y1 = toPixel(std::max(p0.y, p1.y));
    if (x1 <= x0 || y1 <= y0 || source.w <= 0 || source.h <= 0)
        return;
    SDL_Rect src = source;
    // toPixel limits edges to 1e9 either way, so a width is at most 2e9 and still fits an int.
    SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(m_renderer, &outW, &outH);
    if (dst.x >= outW || dst.y >= outH || dst.x + dst.w <= 0 || dst.y + dst.h <= 0)
        return;
    const bool scaled = src.w != dst.w || src.h != dst.h;
    const bool clipped = dst.x < 0 || dst.y < 0 || dst.x + dst.w > outW || dst.y + dst.h > outH;
    if (scaled && clipped) {
        // Clip a scaled copy to the target ourselves: the software renderer would first stretch the
        // whole picture into a temporary surface of the full destination size.
        SDL_Rect out{0, 0, outW, outH};
        SDL_Rect visible;
        SDL_IntersectRect(&dst, &out, &visible);
        const double kx = static_cast<double>(src.w) / dst.w;
        const double ky = static_cast<double>(src.h) / dst.h;
        // `left` and `top` are measured in the unflipped picture. A source 100 wide drawn 200 wide
        // at x = -50 shows 150 pixels: unflipped, left is 50 and texels 25 to 100 are used;
        // flipped, left is 0 and texels 0 to 75 are used.
        const int left = flipX ? (dst.x + dst.w) - (visible.x + visible.w) : visible.x - dst.x;
        const int top = flipY ? (dst.y + dst.h) - (visible.y + visible.h) : visible.y - dst.y;
        // Rounded outwards, so a texel cut by the output's edge is still included.
        const int sx0 = src.x + static_cast<int>(std::floor(left * kx));
        const int sy0 = src.y + static_cast<int>(std::floor(top * ky));
        const int sx1 = src.x + static_cast<int>(std::ceil((left + visible.w) * kx));
        const int sy1 = src.y + static_cast<int>(std::ceil((top + visible.h) * ky));
        // Capped at the end of the given source, so that rounding up does not pull in texels from
        // beyond it, and kept at one texel or more.
        src = {sx0, sy0, std::max(1, std::min(sx1, source.x + source.w) - sx0),
               std::max(1, std::min(sy1, source.y + source.h) - sy0)};
        dst = visible;
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // Needs an unscaled, unflipped copy: then src and dst have equal sizes and cells can be placed
    // by plain offsets.
    if (!scaled && flip == SDL_FLIP_NONE && !entry.visible.empty() && FastPaths::enabled()) {
        copyVisible(entry, src, dst);
        return;
    }
    countDrawCall();
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(m_renderer, entry.texture, &src, &dst);
    else
        SDL_RenderCopyEx(m_renderer, entry.texture, &src, &dst, 0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::copyVisible(const Entry& entry, const SDL_Rect& source, const SDL_Rect& dest) {
    // Texel for texel, the clear cells left out blend to what is beneath them anyway.
    for (const PixelRect& cell : entry.visible) {
        const SDL_Rect shown{cell.x, cell.y, cell.width, cell.height};
        SDL_Rect part;
        if (!SDL_IntersectRect(&shown, &source, &part))
            continue;
        // A cell at x = 64 in a source starting at 32, drawn to x = 100, lands at 100 + 64 - 32 =
        // 132.
        const SDL_Rect to{dest.x + part.x - source.x, dest.y + part.y - source.y, part.w, part.h};
        countDrawCall();
        SDL_RenderCopy(m_renderer, entry.texture, &part, &to);
    }
}

void SdlCanvas::drawTexture(const Texture& texture, const Rect& source, Size destSize, const Transform& world,
                            Tint tint, BlendMode blend) {
    // Comes before entryFor, so an invisible draw neither uploads the texture nor keeps its copy
    // alive.
    if (destSize.width <= 0 || destSize.height <= 0 || tint.opacity == 0)
        return;
    Entry* entry = entryFor(texture);
    if (!entry)
        return;
    const Transform m = m_view * world;
    if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) {
        // Both edges are rounded and then subtracted, so adjoining sources share an edge: 10.4
        // plus a width of 5.2 gives 10 to 16, a width of 6.
        const int sx = static_cast<int>(std::lround(source.origin.x));
        const int sy = static_cast<int>(std::lround(source.origin.y));
        const SDL_Rect src{sx, sy, static_cast<int>(std::lround(source.origin.x + source.size.width)) - sx,
                           static_cast<int>(std::lround(source.origin.y + source.size.height)) - sy};
        const Vec2 p0 = m.apply({0, 0});
        const Vec2 p1 = m.apply({destSize.width, destSize.height});
        prepare(*entry, tint, blend, true);
        // Node space is y up, pixels are y down: a picture stands upright when p1 lies above p0.
        copyRect(*entry, src, p0, p1, p1.x<p0.x, p1.y> p0.y);
        return;
    }
    const float tw = static_cast<float>(texture.width());
    const float th = static_cast<float>(texture.height());
    // Texels become fractions of the texture: 32 to 64 in one 128 wide is 0.25 to 0.5.
    const float u0 = source.minX() / tw;
    const float u1 = source.maxX() / tw;
    const float v0 = source.minY() / th;
    const float v1 = source.maxY() / th;
    const SDL_Color color{tint.color.r, tint.color.g, tint.color.b, tint.opacity};
    const Vec2 corners[4] = {
        {0, 0}, {destSize.width, 0}, {destSize.width, destSize.height}, {0, destSize.height}};
    // The corners start at the bottom left with y up, while v grows downwards, so the bottom
    // corners take v1.
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    const int base = static_cast<int>(m_vertices.size());
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.apply(corners[i]);
        m_vertices.push_back({{p.x, p.y}, color, uv[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3})
        m_indices.push_back(base + i);
    // Sent at once, since the next draw may use another texture and must land on top.
    flushGeometry(*entry, blend);
}

void SdlCanvas::drawQuads(const Texture& texture, const Quad* quads, std::size_t count, BlendMode blend) {
    if (count == 0)
        return;
    Entry* entry = entryFor(texture);
    if (!entry)
        return;
    const SDL_Rect whole{0, 0, texture.width(), texture.height()};
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (std::size_t q = 0; q < count; ++q) {
        const Quad& quad = quads[q];
        if (quad.tint.opacity == 0)
            continue;
        Vec2 p[4];
        // The corners are in world space already, so the view alone is applied.
        for (int i = 0; i < 4; ++i)
            p[i] = m_view.apply(quad.corners[i]);
        if (isAxisAligned(p)) {
            // Quads gathered so far must go out before this one is copied, or they would end up
            // above it. It also has to precede prepare, because flushing overwrites the texture's
            // tint and blend mode.
            flushGeometry(*entry, blend);
            prepare(*entry, quad.tint, blend, true);
            copyRect(*entry, whole, p[0], p[2], p[2].x<p[0].x, p[2].y> p[0].y);
            continue;
        }
        const SDL_Color color{quad.tint.color.r, quad.tint.color.g, quad.tint.color.b, quad.tint.opacity};
        // Indices count from the start of the batch: the second quad has base 4 and adds 4, 5, 6
        // and 4, 6, 7.
        const int base = static_cast<int>(m_vertices.size());
        for (int i = 0; i < 4; ++i)
            m_vertices.push_back({{p[i].x, p[i].y}, color, uv[i]});
        for (int i : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(base + i);
    }
    flushGeometry(*entry, blend);
}

void SdlCanvas::flushGeometry(const Entry& entry, BlendMode blend) {
    if (m_vertices.empty())
        return;
    // The vertex colours carry tint and opacity.
    prepare(entry, Tint{}, blend, false);
    // The whole batch is one draw call, however many quads it holds.
    countDrawCall();
    SDL_RenderGeometry(m_renderer, entry.texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
    m_vertices.clear();
    m_indices.clear();
}

void SdlCanvas::endFrame() {
    closeDrawCallCount();
    ++m_frame;
    // Runs before the entries are aged, so copies doomed below wait for a later frame.
    m_aheadCopies.destroySome();
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        // m_frame has just advanced, so an entry used in this frame has age 1 here. Erasing one
        // whose upload failed lets the next draw try, and log, again.
        if (m_frame - it->second.lastFrame > kKeepFrames) {
            m_aheadCopies.doom(it->second.texture);
            it = m_cache.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
