#pragma once
#include "engine/base/Effects.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;

// Shows the latest message box in the window as a text strip across its top for a few seconds, over the
// game and without stopping it; registered for its lifetime.
class MessageStrip : public engine::EffectObserver {
public:
    static constexpr std::uint32_t kShownMilliseconds = 4000;

    MessageStrip();
    ~MessageStrip() override;
    MessageStrip(const MessageStrip&) = delete;
    MessageStrip& operator=(const MessageStrip&) = delete;

    void onEffect(const engine::EffectRecord& record) override;
    // Draws the strip while its message is still due (`now` in SDL ticks); nothing otherwise.
    void draw(SDL_Renderer* renderer, std::uint32_t now);

private:
    void dropTexture();

    std::mutex m_mutex;
    std::string m_pending; // a message not yet drawn (it may come from any thread)
    bool m_hasPending = false;
    TTF_Font* m_font = nullptr;
    SDL_Texture* m_text = nullptr;
    SDL_Renderer* m_textRenderer = nullptr;
    int m_textWidth = 0, m_textHeight = 0;
    std::uint32_t m_until = 0;
};
