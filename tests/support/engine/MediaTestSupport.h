#pragma once
#include "engine/director/GLView.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/Texture.h"
#include "tests/support/engine/EngineFixture.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace mediatest {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// A texture of one colour, given as 0xRRGGBBAA like Image::pixel.
inline std::shared_ptr<engine::Texture> solidTexture(int width, int height, std::uint32_t rgba,
                                                     const std::string& name = "solid") {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(
        surface, nullptr,
        SDL_MapRGBA(surface->format, rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff));
    return std::make_shared<engine::Texture>(surface, name);
}

inline std::unique_ptr<engine::Sprite> solidSprite(int width, int height, std::uint32_t rgba) {
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->setTexture(solidTexture(width, height, rgba));
    return sprite;
}

// Channels within `tolerance` of each other: blending rounds.
inline ::testing::AssertionResult sameColor(std::uint32_t actual, std::uint32_t expected, int tolerance = 2) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xff);
        const int e = static_cast<int>((expected >> shift) & 0xff);
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "0x%08x, expected 0x%08x", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// A fresh engine whose design size is width x height (64 x 48 unless given) on a target of as many pixels,
// so one design unit is one pixel.
class SmallScreen : public enginetest::EngineFixture {
protected:
    explicit SmallScreen(int width = kWidth, int height = kHeight) : m_width(width), m_height(height) {}
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GLView::shared().setFrameSize(m_width, m_height);
        engine::GLView::shared().setDesignResolutionSize(m_width, m_height,
                                                         engine::ResolutionPolicy::ExactFit);
    }

    // Draws a tree into a fresh target of the screen's size cleared to `background` (0xRRGGBBAA) and reads
    // it back.
    engine::Image render(engine::Node& root, std::uint32_t background = 0) const {
        engine::RenderTarget target(m_width, m_height);
        target.clear(background >> 24, (background >> 16) & 0xff, (background >> 8) & 0xff,
                     background & 0xff);
        target.draw(root);
        return target.readPixels();
    }

    int m_width;
    int m_height;
};

} // namespace mediatest
