/*
 * Turns pictures and quads into pixel-space vertices and collects them in one pending batch.
 * drawTexture and drawQuads place the corners with the current view and pass them to append,
 * drawTexture sometimes by way of appendCells; append sends the batch with flush when the next
 * quad has a different key or the batch is full. Since vertices are already in pixels, a new view
 * affects later quads only. Whatever must come after the drawing so far (clear, readPixels,
 * endFrame) flushes first.
 */
#include "engine/render/GlesCanvas.h"

#include "engine/render/PixelPlacement.h"
#include "engine/textures/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Pixels a picture covers before it is cut along its cells.
constexpr float kLeastCutArea = 128 * 128;

// Aligned quads land on the SDL backend's pixels.
void snap(Vec2 (&p)[4]) {
    for (Vec2& corner : p)
        corner = {static_cast<float>(toPixel(corner.x)), static_cast<float>(toPixel(corner.y))};
}

// An aligned quad whose pixels are the texels of a width x height source, maybe mirrored.
bool oneToOne(const Vec2 (&p)[4], float width, float height) {
    // Differences are taken without sign, so a mirrored quad passes too: a 64 x 32 source matches
    // 64 x 32 pixels either way round, but not 65 x 32.
    return std::fabs(std::fabs(p[1].x - p[0].x) - width) < 1e-3f &&
           std::fabs(std::fabs(p[3].y - p[0].y) - height) < 1e-3f;
}

bool isTinted(Tint tint) {
    return tint.opacity != 255 || !(tint.color == Color3{});
}

// Copying without blending needs both an opaque texture and full opacity; at opacity 254 the same
// texture is blended again.
GlesBlend blendFor(const GlesTexture& texture, BlendMode blend, std::uint8_t opacity) {
    if (blend == BlendMode::Additive)
        return GlesBlend::Additive;
    return texture.opaque && opacity == 255 ? GlesBlend::Copy : GlesBlend::Alpha;
}

} // namespace

GlesCanvas::GlesCanvas(GlesDevice& device, GLuint framebuffer, PixelSize size)
    : m_device(device), m_framebuffer(framebuffer), m_size(size) {
    // Four vertices a quad. append flushes at this size, so the vector never has to grow.
    m_batch.reserve(GlesDevice::kMostQuads * 4);
}

void GlesCanvas::clear(Rgba color) {
    // Quads batched earlier must be drawn before the clear, or they would show up on top of it.
    flush();
    m_device.bindOutput(m_framebuffer, m_size);
    m_device.clear(color);
}

// True only when all four corners lie beyond the same edge. On an 800 pixel wide output a quad
// from x 800 to 900 is dropped and one from 799 stays. A turned quad that misses a corner of the
// output may pass, which costs a little work but loses no pixels.
bool GlesCanvas::offOutput(const Vec2 (&p)[4]) const {
    const auto w = static_cast<float>(m_size.width);
    const auto h = static_cast<float>(m_size.height);
    const auto all = [&p](auto test) { return std::all_of(std::begin(p), std::end(p), test); };
    return all([](Vec2 c) { return c.x <= 0; }) || all([w](Vec2 c) { return c.x >= w; }) ||
           all([](Vec2 c) { return c.y <= 0; }) || all([h](Vec2 c) { return c.y >= h; });
}

void GlesCanvas::append(const GlesBatch& batch, const Vec2 (&p)[4], const float (&uv)[8], Tint tint) {
    // Tested before the batch key, so that a quad nobody sees does not break a run.
    if (offOutput(p))
        return;
    if (!m_batch.empty() && (!(batch == m_batchKey) || m_batch.size() >= GlesDevice::kMostQuads * 4))
        flush();
    m_batchKey = batch;
    // Scales a colour channel by the opacity, rounded to nearest: 100 at opacity 128 gives 12927 /
    // 255 = 50. The colour travels in the vertices, so quads of different tints can share a batch.
    const auto premultiplied = [&tint](std::uint8_t c) {
        return static_cast<std::uint8_t>((c * tint.opacity + 127) / 255);
    };
    const std::uint8_t r = premultiplied(tint.color.r);
    const std::uint8_t g = premultiplied(tint.color.g);
    const std::uint8_t b = premultiplied(tint.color.b);
    for (int i = 0; i < 4; ++i)
        m_batch.push_back({p[i].x, p[i].y, uv[2 * i], uv[2 * i + 1], r, g, b, tint.opacity});
}

void GlesCanvas::drawTexture(const Texture& texture, const Rect& source, Size destSize,
                             const Transform& world, Tint tint, BlendMode blend) {
    if (destSize.width <= 0 || destSize.height <= 0 || tint.opacity == 0)
        return;
    const GlesTexture& gl = m_device.textures().textureFor(texture);
    if (!gl.name)
        return;
    const Transform m = m_view * world;
    Vec2 p[4] = {m.apply({0, 0}), m.apply({destSize.width, 0}), m.apply({destSize.width, destSize.height}),
                 m.apply({0, destSize.height})};
    // appendCells depends on this test: it takes x from corners 0 and 1 and y from corners 3 and
    // 0, which describe the quad only while it is not turned or skewed.
    const bool aligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
    if (aligned)
        snap(p);
    const float tw = static_cast<float>(texture.width());
    const float th = static_cast<float>(texture.height());
    const float u0 = source.minX() / tw;
    const float u1 = source.maxX() / tw;
    const float v0 = source.minY() / th;
    const float v1 = source.maxY() / th;
    // Texture rows run top down, node space bottom up.
    const float uv[8] = {u0, v1, u1, v1, u1, v0, u0, v0};
    // With a fractional source origin, pixel centres miss the texel centres even when the sizes
    // match, so such a picture does not count as one to one.
    const bool wholeTexels =
        source.origin.x == std::floor(source.origin.x) && source.origin.y == std::floor(source.origin.y);
    const GlesBatch batch{gl.name, blendFor(gl, blend, tint.opacity),
                          aligned && wholeTexels && oneToOne(p, source.size.width, source.size.height),
                          isTinted(tint)};
    // A small picture saves little shading by being cut, and in pieces of two blendings it would break
    // the run of its neighbours into two draw calls each.
    const float area = std::fabs((p[1].x - p[0].x) * (p[3].y - p[0].y));
    if (aligned && gl.coverage && area >= kLeastCutArea)
        appendCells(*gl.coverage, batch, p, source, {tw, th}, tint);
    else
        append(batch, p, uv, tint);
}

void GlesCanvas::appendCells(const GlesCoverage& cells, const GlesBatch& batch, const Vec2 (&p)[4],
                             const Rect& source, Size texels, Tint tint) {
    // Opaque cells need no blending when nothing thins them (an additive picture still adds).
    GlesBatch copy = batch;
    if (batch.blend == GlesBlend::Alpha && tint.opacity == 255)
        copy.blend = GlesBlend::Copy;
    constexpr int k = GlesCoverage::kCell;
    const float sx0 = source.minX();
    const float sx1 = source.maxX();
    const float sy0 = source.minY();
    const float sy1 = source.maxY();
    // The range of cells the source touches, partly covered ones included: a source from 1.5k to
    // 3k gives columns 1 up to, but not including, 3.
    const int c0 = std::max(0, static_cast<int>(std::floor(sx0 / k)));
    const int c1 = std::min(cells.columns(), static_cast<int>(std::ceil(sx1 / k)));
    const int r0 = std::max(0, static_cast<int>(std::floor(sy0 / k)));
    const int r1 = std::min(cells.rows(), static_cast<int>(std::ceil(sy1 / k)));
    if (c0 >= c1 || r0 >= r1)
        return;
    // The cut lines, on the quad's own edges at both ends so that the pieces tile it exactly. Corner 0
    // shows the source's left bottom texel, corner 3 its left top one.
    const auto edgeX = [&](int c) {
        // Clamping keeps a cut inside the source. For a source from 1.5k to 3k on pixels 100 to
        // 400, cut 1 is the edge 100, cut 2 lies a third of the way at 200, and cut 3 is the edge
        // 400. The division is reached only for cuts strictly between the ends, where the source
        // width cannot be 0.
        const float t = std::clamp(static_cast<float>(c * k), sx0, sx1);
        return c == c0 ? p[0].x : c == c1 ? p[1].x : p[0].x + (t - sx0) / (sx1 - sx0) * (p[1].x - p[0].x);
    };
    const auto edgeY = [&](int r) {
        const float t = std::clamp(static_cast<float>(r * k), sy0, sy1);
        return r == r0 ? p[3].y : r == r1 ? p[0].y : p[3].y + (t - sy0) / (sy1 - sy0) * (p[0].y - p[3].y);
    };
    const auto texelX = [&](int c) { return std::clamp(static_cast<float>(c * k), sx0, sx1) / texels.width; };
    const auto texelY = [&](int r) {
        return std::clamp(static_cast<float>(r * k), sy0, sy1) / texels.height;
    };
    // The opaque blocks first, then the mixed ones: the pieces do not overlap, so two draw calls at most.
    // Along an axis where pixel centres fall on texel centres a filtered sample reads no neighbour.
    const auto texelForTexel = [](float from, float to, float pixels) {
        return from == std::floor(from) && std::fabs(std::fabs(pixels) - (to - from)) < 1e-3f;
    };
    // Judged for each axis alone: a picture stretched only sideways is filtered in x but not in y.
    // blocks() is told, because a filtered sample near a cell's edge can read texels of the next
    // cell.
    const bool filteredX = !batch.nearest && !texelForTexel(sx0, sx1, p[1].x - p[0].x);
    const bool filteredY = !batch.nearest && !texelForTexel(sy0, sy1, p[0].y - p[3].y);
    cells.blocks(c0, c1, r0, r1, filteredX, filteredY, m_blocks);
    // Blocks of a kind other than these two match neither pass and are not drawn. With an additive
    // or faded picture both passes use the same key, so their pieces can share a batch.
    for (const GlesCell wanted : {GlesCell::Opaque, GlesCell::Mixed}) {
        const GlesBatch& key = wanted == GlesCell::Opaque ? copy : batch;
        for (const GlesCellRect& block : m_blocks) {
            if (block.kind != wanted)
                continue;
            const float x0 = edgeX(block.column), x1 = edgeX(block.endColumn);
            const float yTop = edgeY(block.row), yBottom = edgeY(block.endRow);
            const float u0 = texelX(block.column), u1 = texelX(block.endColumn);
            const float vTop = texelY(block.row), vBottom = texelY(block.endRow);
            const Vec2 piece[4] = {{x0, yBottom}, {x1, yBottom}, {x1, yTop}, {x0, yTop}};
            const float uv[8] = {u0, vBottom, u1, vBottom, u1, vTop, u0, vTop};
            append(key, piece, uv, tint);
        }
    }
}

// Adds nothing to the batch; CoveredCanvas calls this in place of a draw that its cover hides.
void GlesCanvas::keep(const Texture& texture) {
    m_device.textures().keep(texture);
}

void GlesCanvas::drawQuads(const Texture& texture, const Quad* quads, std::size_t count, BlendMode blend) {
    if (count == 0)
        return;
    const GlesTexture& gl = m_device.textures().textureFor(texture);
    if (!gl.name)
        return;
    // Each quad shows the whole texture, with corner 0 at its left bottom and corner 3 at its left
    // top.
    const float uv[8] = {0, 1, 1, 1, 1, 0, 0, 0};
    for (std::size_t q = 0; q < count; ++q) {
        const Quad& quad = quads[q];
        if (quad.tint.opacity == 0)
            continue;
        Vec2 p[4];
        // Corners are already in world space, so only the view is applied, unlike in drawTexture.
        for (int i = 0; i < 4; ++i)
            p[i] = m_view.apply(quad.corners[i]);
        const bool aligned = isAxisAligned(p);
        if (aligned)
            snap(p);
        append({gl.name, blendFor(gl, blend, quad.tint.opacity),
                aligned &&
                    oneToOne(p, static_cast<float>(texture.width()), static_cast<float>(texture.height())),
                isTinted(quad.tint)},
               p, uv, quad.tint);
    }
}

void GlesCanvas::flush() {
    if (m_batch.empty())
        return;
    m_device.bindOutput(m_framebuffer, m_size);
    m_device.drawQuads(m_batchKey, m_batch.data(), m_batch.size() / 4);
    countDrawCall();
    m_batch.clear();
}

Image GlesCanvas::readPixels() {
    flush();
    // Needed even after flush, which returns before binding when the batch is empty.
    m_device.bindOutput(m_framebuffer, m_size);
    Image image;
    image.width = m_size.width;
    image.height = m_size.height;
    const std::size_t rowBytes = static_cast<std::size_t>(m_size.width) * 4;
    image.rgba.resize(rowBytes * m_size.height);
    std::vector<std::uint8_t> rows(image.rgba.size());
    // Rows are a multiple of 4 bytes, so they arrive without padding. An alignment of 8 would pad
    // a 3 pixel row from 12 to 16 bytes and upset the copy below.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_size.width, m_size.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's first row is the bottom one.
    for (int y = 0; y < m_size.height; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rowBytes],
                    &rows[static_cast<std::size_t>(m_size.height - 1 - y) * rowBytes], rowBytes);
    return image;
}

void GlesCanvas::endFrame() {
    // The last batch goes out first, so that its draw call is counted in this frame and its
    // textures are used before their bookkeeping closes.
    flush();
    closeDrawCallCount();
    m_device.textures().endFrame();
}

} // namespace engine
