/*
 * Carries message boxes from the thread that reports them to the one that draws. onEffect only
 * stores the text under the mutex, a newer message replacing one still waiting; draw turns it into
 * a texture, which is kept and painted each frame until its time is up.
 */
#include "app/driver/MessageStrip.h"

#include <SDL2/SDL_ttf.h>

namespace {
constexpr int kFontSize = 22;
constexpr int kPadding = 10;
} // namespace

MessageStrip::MessageStrip() {
    if (TTF_WasInit() > 0 || TTF_Init() == 0)
        m_font = TTF_OpenFont(MIREVALE_FALLBACK_FONT, kFontSize);
    engine::Effects::addObserver(this);
}

MessageStrip::~MessageStrip() {
    engine::Effects::removeObserver(this);
    // The strip must go before its renderer, because destroying an SDL renderer also frees its
    // textures.
    dropTexture();
    if (m_font)
        TTF_CloseFont(m_font);
}

void MessageStrip::onEffect(const engine::EffectRecord& record) {
    if (record.kind != engine::EffectKind::MessageBox)
        return;
    std::lock_guard lock(m_mutex);
    // A tag equal to the text is shown once, otherwise as "tag: text".
    m_pending = record.tag == record.text ? record.text : record.tag + ": " + record.text;
    m_hasPending = true;
}

void MessageStrip::draw(SDL_Renderer* renderer, std::uint32_t now) {
    {
        std::lock_guard lock(m_mutex);
        if (m_hasPending && m_font) {
            m_hasPending = false;
            dropTexture();
            if (SDL_Surface* surface =
                    TTF_RenderUTF8_Blended(m_font, m_pending.c_str(), {255, 255, 255, 255})) {
                m_text = SDL_CreateTextureFromSurface(renderer, surface);
                m_textRenderer = renderer;
                m_textWidth = surface->w;
                m_textHeight = surface->h;
                SDL_FreeSurface(surface);
            }
            m_until = now + kShownMilliseconds;
        }
    }
    // The signed difference survives the wrap of the 32-bit tick count: from 4294967000 the
    // deadline wraps to 3704, yet 4000 ms remain.
    if (!m_text || m_textRenderer != renderer || static_cast<std::int32_t>(m_until - now) <= 0)
        return;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const SDL_Rect strip{0, 0, width, m_textHeight + 2 * kPadding};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 190);
    SDL_RenderFillRect(renderer, &strip);
    const SDL_Rect text{(width - m_textWidth) / 2, kPadding, m_textWidth, m_textHeight};
    SDL_RenderCopy(renderer, m_text, nullptr, &text);
}

void MessageStrip::dropTexture() {
    if (m_text)
        SDL_DestroyTexture(m_text);
    m_text = nullptr;
    m_textRenderer = nullptr;
}
