#include "tests/render/RenderFixture.h"
#include "tests/support/engine/ImageCompare.h"

#include "engine/director/GLState.h"
#include "engine/render/GlesDevice.h"
#include "engine/textures/TextureCache.h"

namespace {

class ContextLoss : public RenderFixture {};

// The frame before the loss comes from a fresh start in its context; after a new context and the
// renderer's second start the same frame comes again, from textures loaded before the loss.
TEST_F(ContextLoss, TheRestartDrawsTheFrameOfAFreshStartAgain) {
    for (int level : {0, 1}) {
        SCOPED_TRACE(level == 0 ? "splash" : "level 1");
        if (level == 0)
            launchApp();
        else
            start(1);
        frames(2);
        const engine::Image before = surfaceFrame();
        ASSERT_TRUE(enginetest::imagesAgree(drawn(false), before, {})) << "not a blank frame";

        loseContext();
        const std::size_t uploadsBefore = engine::GlesDevice::active()->textures().uploads();
        restartRenderer();
        attachRendererSurface(kWidth, kHeight);
        EXPECT_EQ(engine::GlesDevice::active()->textures().uploads() - uploadsBefore,
                  engine::Director::instance().getTextureCache().size())
            << "every cached texture is uploaded again at once";

        const engine::Image after = surfaceFrame();
        EXPECT_EQ(after.rgba, before.rgba) << "pixel for pixel";
    }
}

TEST_F(ContextLoss, AStartWithoutAContextLeavesTheDrawingForTheNextOne) {
    launchApp();
    frames(1);
    const engine::Image fresh = surfaceFrame();
    m_context->release();
    restartRenderer(); // no context current: nothing to rebuild in
    attachRendererSurface(kWidth, kHeight);
    rendererDrawFrame();
    ASSERT_TRUE(m_context->makeCurrent());
    restartRenderer();
    attachRendererSurface(kWidth, kHeight);
    EXPECT_EQ(surfaceFrame().rgba, fresh.rgba);
}

} // namespace
