#include "tests/render/RenderFixture.h"
#include "tests/support/engine/ImageCompare.h"
#include "tests/support/engine/PictureFile.h"

#include "engine/base/FileUtils.h"

namespace {

class ShareUnderHost : public RenderFixture {
protected:
    // The share button of the open settings panel, and the picture it saved.
    engine::Image share() {
        tap(224.667f, 652.5f);
        frames(1);
        const engine::Image saved =
            enginetest::loadPicture(engine::FileUtils::instance().getWritablePath() + "Image_Save.png");
        seconds(2.5); // the panel and the touches come back
        return saved;
    }
};

// Under a host the share's screenshot is a framebuffer object of the host's context, read back upright;
// it shows what the software picture of the window shows.
TEST_F(ShareUnderHost, TheMainMenuSharesTheSamePictureThroughGl) {
    launchApp();
    frames(1);
    tap(538, 203); // the play picture
    frames(2);
    tap(66.667f, 652.5f); // the settings panel opens
    seconds(1);

    ASSERT_TRUE(engine::RenderTarget(8, 8).isGles());
    const engine::Image gles = share();
    m_context->release();
    ASSERT_FALSE(engine::RenderTarget(8, 8).isGles());
    const engine::Image software = share();
    ASSERT_TRUE(m_context->makeCurrent());

    ASSERT_EQ(gles.width, 1024);
    EXPECT_TRUE(enginetest::imagesAgree(software, gles));
    EXPECT_TRUE(
        hasLine("host " MIREVALE_BRIDGE_CLASS " SaveImageAndroidJNI (Ljava/lang/String;)V Image_Save.png"));
}

} // namespace
