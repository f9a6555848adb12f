// Test-only natives of jvmtest.GlSurface: what a GL surface view gives its renderer thread, an OpenGL ES 2
// context current on that thread (here an EGL pbuffer on llvmpipe), and a way to read its pixels back.
#include "engine/render/EglContext.h"

#include <GLES2/gl2.h>
#include <jni.h>

#include <memory>
#include <vector>

namespace {

std::unique_ptr<engine::EglContext> s_context;
int s_width = 0;
int s_height = 0;

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_jvmtest_GlSurface_create(JNIEnv*, jclass, jint width, jint height) {
    s_context.reset();
    s_context = std::make_unique<engine::EglContext>(width, height);
    s_width = width;
    s_height = height;
    return s_context->valid() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_jvmtest_GlSurface_destroy(JNIEnv*, jclass) {
    s_context.reset();
}

JNIEXPORT void JNICALL Java_jvmtest_GlSurface_clear(JNIEnv*, jclass, jint red, jint green, jint blue) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The surface's pixels as 0xAARRGGBB, top row first.
JNIEXPORT jintArray JNICALL Java_jvmtest_GlSurface_readPixels(JNIEnv* env, jclass) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(s_width) * s_height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, s_width, s_height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<jint> argb(static_cast<std::size_t>(s_width) * s_height);
    for (int y = 0; y < s_height; ++y) {
        for (int x = 0; x < s_width; ++x) {
            const unsigned char* p = &rgba[(static_cast<std::size_t>(s_height - 1 - y) * s_width + x) * 4];
            argb[static_cast<std::size_t>(y) * s_width + x] =
                static_cast<jint>((static_cast<unsigned>(p[3]) << 24) | (p[0] << 16) | (p[1] << 8) | p[2]);
        }
    }
    jintArray result = env->NewIntArray(static_cast<jsize>(argb.size()));
    if (result)
        env->SetIntArrayRegion(result, 0, static_cast<jsize>(argb.size()), argb.data());
    return result;
}

} // extern "C"
