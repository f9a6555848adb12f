/*
 * Checks that textures decoded ahead get their renderer copy before they are first drawn. A
 * picture is named to the cache and loaded, uploadAhead() then makes a copy that counts as ahead,
 * and the first draw turns it into a cached one. Both counts are read between these steps, and
 * pixels read from the software surface show that the copy has the right content.
 */
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/engine/PictureFiles.h"

#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/NodeRenderer.h"
#include "engine/render/SdlCanvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A software renderer over the director's window size, drawing through its own canvas.
class UploadAhead : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::instance().addSearchPath(writableDir());
        const Size win = Director::instance().getWinSize();
        // The renderer draws straight into this surface, so pixels can be read from it without a
        // readback call.
        m_surface = SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(win.width), static_cast<int>(win.height), 32, SDL_PIXELFORMAT_ARGB8888);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        m_canvas = std::make_unique<SdlCanvas>(m_renderer);
    }
    void TearDown() override {
        // Taken down in reverse order of creation: the canvas uses the renderer, and the renderer
        // draws into the surface, so each must outlive what depends on it.
        m_canvas.reset();
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
        EngineFixture::TearDown();
    }
    TextureCache& cache() { return Director::instance().getTextureCache(); }
    // A picture file of one colour, named ahead and asked for, so that its decoding is done.
    std::shared_ptr<Texture> decodedAhead(const std::string& name, int side, SDL_Color color) {
        EXPECT_TRUE(enginetest::writePicture(writableDir() + name, side, side, color));
        // Naming the file before addImage() is what makes it a candidate for uploadAhead(). A
        // picture that is only loaded through addImage() is not uploaded ahead, as the last test
        // shows.
        cache().decodeAhead({name});
        return cache().addImage(name);
    }
    // Draws one frame of a scene showing `texture` at the window's centre; the colour there.
    SDL_Color drawShowing(const std::shared_ptr<Texture>& texture) {
        auto scene = Scene::create();
        const Size win = Director::instance().getWinSize();
        auto sprite = std::make_unique<Sprite>();
        sprite->setTexture(texture);
        scene->addChild(std::move(sprite))->setPosition(win.width / 2, win.height / 2);
        NodeRenderer(*m_canvas).drawFrame(*scene, {0, 0, 0, 255});
        return enginetest::pixelOf(m_surface, m_surface->w / 2, m_surface->h / 2);
    }

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlCanvas> m_canvas;
};

TEST_F(UploadAhead, TheFirstDrawTakesTheCopyUploadedAheadAndShowsTheSamePixels) {
    auto red = decodedAhead("upload red.png", 40, {255, 0, 0, 255});
    m_canvas->uploadAhead(cache());
    EXPECT_EQ(m_canvas->aheadTextureCount(), 1u);
    EXPECT_EQ(m_canvas->cachedTextureCount(), 0u);

    const SDL_Color shown = drawShowing(red);
    EXPECT_EQ(shown.r, 255);
    EXPECT_EQ(shown.g, 0);
    EXPECT_EQ(shown.b, 0);
    // The copy moved from one count to the other instead of being made a second time.
    EXPECT_EQ(m_canvas->aheadTextureCount(), 0u);
    EXPECT_EQ(m_canvas->cachedTextureCount(), 1u);
    // Drawn once, it is not uploaded ahead again while the cache holds it.
    m_canvas->uploadAhead(cache());
    EXPECT_EQ(m_canvas->aheadTextureCount(), 0u);
    EXPECT_TRUE(lines(EffectKind::Log).empty());
}

TEST_F(UploadAhead, AFrameUploadsAboutItsBudgetAndAtLeastOnePicture) {
    // Each bigger than a frame's budget: one a frame.
    const int side = 600;
    // 600 * 600 * 4 is 1,440,000 bytes. The test means something only while one picture exceeds
    // the budget, so it stops here if the budget is raised beyond that.
    ASSERT_GT(static_cast<std::size_t>(side) * side * 4, SdlCanvas::kAheadBytesPerFrame);
    auto a = decodedAhead("upload a.png", side, {0, 255, 0, 255});
    auto b = decodedAhead("upload b.png", side, {0, 0, 255, 255});
    m_canvas->uploadAhead(cache());
    EXPECT_EQ(m_canvas->aheadTextureCount(), 1u);
    m_canvas->uploadAhead(cache());
    EXPECT_EQ(m_canvas->aheadTextureCount(), 2u);
    // Drawn in the reverse of the loading order, so a copy matched to the wrong texture would show
    // the wrong colour.
    EXPECT_EQ(drawShowing(b).b, 255);
    EXPECT_EQ(drawShowing(a).g, 255);
}

TEST_F(UploadAhead, CopiesOfPicturesTheCacheLetsGoOfAreDropped) {
    // The returned pointer is dropped at once, so the test itself does not keep the texture alive
    // past removeAllTextures().
    decodedAhead("upload red.png", 40, {255, 0, 0, 255});
    m_canvas->uploadAhead(cache());
    ASSERT_EQ(m_canvas->aheadTextureCount(), 1u);
    cache().removeAllTextures();
    // The count is read after another uploadAhead() because that call is what is expected to drop
    // the stale copy.
    m_canvas->uploadAhead(cache());
    EXPECT_EQ(m_canvas->aheadTextureCount(), 0u);
}

TEST_F(UploadAhead, PicturesLoadedInPlaceAreUploadedAtTheirFirstDraw) {
    ASSERT_TRUE(enginetest::writePicture(writableDir() + "upload plain.png", 40, 40, {255, 0, 0, 255}));
    auto plain = cache().addImage("upload plain.png");
    m_canvas->uploadAhead(cache());
    EXPECT_EQ(m_canvas->aheadTextureCount(), 0u);
    EXPECT_EQ(drawShowing(plain).r, 255);
}

} // namespace
