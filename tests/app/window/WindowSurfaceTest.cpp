#include "app/window/WindowSurface.h"

#include "engine/render/NodeRenderer.h"
#include "engine/render/SdlCanvas.h"
#include "engine/scene/Scene.h"
#include "tests/support/game/GameFixture.h"

#include <gtest/gtest.h>

namespace {

// A real window surface on SDL's dummy video driver (the tests name it), which gives the SDL renderer
// as a software one over the window's own surface.
class WindowSurfaceTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        m_window = SDL_CreateWindow("Mirevale", 0, 0, 320, 240, WindowSurface::windowFlags(false));
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (m_window)
            SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GameFixture::TearDown();
    }

    SDL_Window* m_window = nullptr;
};

TEST_F(WindowSurfaceTest, TheSdlSurfaceDestroysItsPicturesBeforeItsRenderer) {
    launchApp();
    frames(1);
    std::string error;
    std::unique_ptr<WindowSurface> surface = WindowSurface::create(m_window, false, error);
    ASSERT_NE(surface, nullptr) << error;
    engine::NodeRenderer(surface->backend()).drawFrame(*running(), {0, 0, 0, 255});
    surface->present();
    ASSERT_GT(dynamic_cast<engine::SdlCanvas&>(surface->backend()).cachedTextureCount(), 0u);

    // Destroying a texture after its renderer reads freed memory inside SDL, out of the sanitizer's
    // sight; SDL reports it as an invalid texture.
    SDL_ClearError();
    surface.reset();
    EXPECT_STREQ(SDL_GetError(), "");
}

} // namespace
