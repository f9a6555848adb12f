#pragma once
#include "engine/base/Effects.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {
class RenderBackend;
class Texture;
} // namespace engine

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
    // Draws the strip over the frame through the window's backend while its message is still due (`now`
    // in SDL ticks), and closes the frame; nothing otherwise.
    void draw(engine::RenderBackend& backend, std::uint32_t now);

private:
    std::mutex m_mutex;
    std::string m_pending; // a message not yet drawn (it may come from any thread)
    bool m_hasPending = false;
    TTF_Font* m_font = nullptr;
    std::shared_ptr<engine::Texture> m_text;
    std::shared_ptr<engine::Texture> m_shade; // one white pixel, tinted for the strip

    std::uint32_t m_until = 0;
};
