#pragma once
#include "tests/support/engine/MediaTestSupport.h"

#include "engine/render/EglContext.h"
#include "engine/render/GlesDevice.h"

#include <memory>

namespace mediatest {

// A small screen with an OpenGL ES 2 context of its size (EGL pbuffer, llvmpipe) current on the test's
// thread and a GLES device in it; pictures can be drawn by either backend.
class GlesScreen : public SmallScreen {
protected:
    explicit GlesScreen(int width = kWidth, int height = kHeight) : SmallScreen(width, height) {}
    void SetUp() override {
        SmallScreen::SetUp();
        m_context = std::make_unique<engine::EglContext>(m_width, m_height);
        ASSERT_TRUE(m_context->valid()) << m_context->error();
        m_device = std::make_unique<engine::GlesDevice>();
        ASSERT_TRUE(m_device->ready());
    }
    void TearDown() override {
        m_device.reset();
        m_context.reset();
        SmallScreen::TearDown();
    }

    // Draws a tree into a fresh target of the screen's size and the given backend cleared to `background`
    // (0xRRGGBBAA).
    engine::Image renderWith(bool gles, engine::Node& root, std::uint32_t background = 0) {
        engine::RenderTarget target(m_width, m_height, gles ? m_device.get() : nullptr);
        target.clear(background >> 24, (background >> 16) & 0xff, (background >> 8) & 0xff,
                     background & 0xff);
        target.draw(root);
        return target.readPixels();
    }

    std::unique_ptr<engine::EglContext> m_context;
    std::unique_ptr<engine::GlesDevice> m_device;
};

} // namespace mediatest
