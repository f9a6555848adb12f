#pragma once
#include "tests/levels/LevelFixture.h"

#include "engine/render/EglContext.h"
#include "engine/render/GlesDevice.h"
#include "engine/render/RenderTarget.h"
#include "shell/RendererStart.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <memory>

// The game at 1024 x 768 with an OpenGL ES 2 context current on the test's thread (an EGL pbuffer on
// llvmpipe), standing in for the host's renderer thread: the engine draws into it as under a host.
class RenderFixture : public LevelFixture {
protected:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    void SetUp() override {
        LevelFixture::SetUp();
        m_context = std::make_unique<engine::EglContext>(kWidth, kHeight);
        ASSERT_TRUE(m_context->valid()) << m_context->error();
        attachRendererSurface(kWidth, kHeight);
    }
    void TearDown() override {
        LevelFixture::TearDown(); // the drawing goes while its context is still current
        m_context.reset();
    }

    // The running scene drawn by one backend into a target of the frame size cleared to opaque black.
    static engine::Image drawn(bool gles) {
        engine::RenderTarget target(kWidth, kHeight, gles ? engine::GlesDevice::active() : nullptr);
        target.clear(0, 0, 0, 255);
        target.draw(*engine::Director::instance().getRunningScene());
        return target.readPixels();
    }

    // A frame drawn into the host's surface as nativeRender draws it, read back upright.
    static engine::Image surfaceFrame() {
        rendererDrawFrame();
        engine::Image image;
        image.width = kWidth;
        image.height = kHeight;
        image.rgba.resize(static_cast<std::size_t>(kWidth) * kHeight * 4);
        std::vector<std::uint8_t> rows(image.rgba.size());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        const std::size_t row = static_cast<std::size_t>(kWidth) * 4;
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(&image.rgba[y * row], &rows[(kHeight - 1 - y) * row], row);
        return image;
    }

    // The host's GL context is lost and a new one made current, as after the activity came back.
    void loseContext() {
        m_context.reset();
        m_context = std::make_unique<engine::EglContext>(kWidth, kHeight);
        ASSERT_TRUE(m_context->valid()) << m_context->error();
    }

    std::unique_ptr<engine::EglContext> m_context;
};
