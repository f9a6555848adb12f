#include "tests/render/RenderFixture.h"
#include "tests/support/engine/ImageCompare.h"

#include "engine/director/GLState.h"
#include "engine/render/GlesDevice.h"
#include "engine/textures/TextureCache.h"

#include <GLES2/gl2.h>

#include <vector>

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

// In the new context the host may have made objects of its own before the renderer's second start; they
// can carry the very numbers the engine's lost objects had.
TEST_F(ContextLoss, TheRestartLeavesTheHostsObjectsInTheNewContextAlone) {
    start(1);
    frames(2);
    loseContext();
    std::vector<GLuint> textures(64);
    glGenTextures(static_cast<GLsizei>(textures.size()), textures.data());
    for (GLuint name : textures)
        glBindTexture(GL_TEXTURE_2D, name);
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    for (GLuint name : buffers)
        glBindBuffer(GL_ARRAY_BUFFER, name);
    const GLuint programs[2] = {glCreateProgram(), glCreateProgram()};

    restartRenderer();
    attachRendererSurface(kWidth, kHeight);
    frames(1);
    for (GLuint name : textures)
        EXPECT_TRUE(glIsTexture(name)) << "texture " << name;
    for (GLuint name : buffers)
        EXPECT_TRUE(glIsBuffer(name)) << "buffer " << name;
    for (GLuint name : programs)
        EXPECT_TRUE(glIsProgram(name)) << "program " << name;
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
