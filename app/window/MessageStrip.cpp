/*
 * Shows message-box effects as a strip over the finished frame. onEffect only stores the text
 * under the mutex, and draw later makes the texture and places it, so font and texture work stays
 * with the drawing thread. A newer message replaces one that was not drawn yet.
 */
#include "app/window/MessageStrip.h"

#include "engine/render/RenderBackend.h"
#include "engine/textures/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace {
constexpr int kFontSize = 22;
constexpr int kPadding = 10;
constexpr std::uint8_t kShadeOpacity = 190;

std::shared_ptr<engine::Texture> whitePixel() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_FillRect(surface, nullptr, 0xffffffff);
    return std::make_shared<engine::Texture>(surface, "message strip");
}
} // namespace

MessageStrip::MessageStrip() : m_shade(whitePixel()) {
    // SDL_ttf is started only if it is not running yet. If the font does not open, m_font stays
    // null and draw makes no text.
    if (TTF_WasInit() > 0 || TTF_Init() == 0)
        m_font = TTF_OpenFont(MIREVALE_FALLBACK_FONT, kFontSize);
    // Registered last, so that an effect finds the members already set up.
    engine::Effects::addObserver(this);
}

MessageStrip::~MessageStrip() {
    engine::Effects::removeObserver(this);
    if (m_font)
        TTF_CloseFont(m_font);
}

void MessageStrip::onEffect(const engine::EffectRecord& record) {
    if (record.kind != engine::EffectKind::MessageBox)
        return;
    std::lock_guard lock(m_mutex);
    // With tag `Error` and text `No room` the strip reads `Error: No room`; equal ones are shown
    // once.
    m_pending = record.tag == record.text ? record.text : record.tag + ": " + record.text;
    m_hasPending = true;
}

void MessageStrip::draw(engine::RenderBackend& backend, std::uint32_t now) {
    {
        std::lock_guard lock(m_mutex);
        if (m_hasPending && m_font) {
            m_hasPending = false;
            // Dropped first, so that a failed rendering shows nothing instead of the previous
            // message.
            m_text.reset();
            if (SDL_Surface* surface =
                    TTF_RenderUTF8_Blended(m_font, m_pending.c_str(), {255, 255, 255, 255}))
                m_text = std::make_shared<engine::Texture>(surface, "message strip text");
            // The time counts from the first drawing, not from the effect, so a message that
            // waited is still shown in full.
            m_until = now + kShownMilliseconds;
        }
    }
    // The signed difference holds when the 32-bit ticks wrap: m_until 100 and `now` 4294967000
    // give 396 ms left.
    if (!m_text || !m_shade || static_cast<std::int32_t>(m_until - now) <= 0)
        return;
    // Straight in window pixels: node space is y up, so the top edge is the output's height.
    const engine::PixelSize output = backend.outputSize();
    backend.setView({1, 0, 0, -1, 0, static_cast<float>(output.height)});
    // A text 30 pixels high gives a strip of 50, with the padding above and below.
    const float stripHeight = static_cast<float>(m_text->height() + 2 * kPadding);
    const float top = static_cast<float>(output.height);
    backend.drawTexture(*m_shade, {{0, 0}, {1, 1}}, {static_cast<float>(output.width), stripHeight},
                        engine::Transform::translation(0, top - stripHeight), {{0, 0, 0}, kShadeOpacity});
    const engine::Size text{static_cast<float>(m_text->width()), static_cast<float>(m_text->height())};
    // The halving is done in whole numbers, which keeps the text on whole pixels: (1024 - 301) / 2
    // is 361.
    backend.drawTexture(
        *m_text, {{0, 0}, text}, text,
        engine::Transform::translation(static_cast<float>((output.width - m_text->width()) / 2),
                                       top - kPadding - text.height),
        {});
    backend.endFrame();
}
