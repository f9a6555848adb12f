/*
 * Sets up EGL step by step: display, API, configuration, pbuffer, context, and finally making it
 * current. The constructor stops at the first step that fails and records the reason; the context
 * handle then stays null, which is what valid() tests, and the destructor frees whatever was made
 * before. To move the context to another thread, call release() on the old thread before
 * makeCurrent() on the new one, since EGL lets a context be current on one thread at a time.
 */
#include "engine/render/EglContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

namespace engine {

namespace {

// Must run right after the failing call, because eglGetError reports only the latest EGL call on
// this thread.
std::string eglFailure(const char* what) {
    char text[96];
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%x)", what, eglGetError());
    return text;
}

// Surfaceless first: it needs neither a display server nor a device node.
EGLDisplay openDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        for (EGLenum platform : {EGL_PLATFORM_SURFACELESS_MESA, EGL_PLATFORM_DEVICE_EXT}) {
            void* native = EGL_DEFAULT_DISPLAY;
            EGLDeviceEXT device = nullptr;
            if (platform == EGL_PLATFORM_DEVICE_EXT) {
                auto queryDevices =
                    reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
                EGLint count = 0;
                // Asks for one device, the first that is listed; with none, the loop ends and the
                // default display is tried.
                if (!queryDevices || !queryDevices(1, &device, &count) || count < 1)
                    continue;
                native = device;
            }
            EGLDisplay display = getPlatformDisplay(platform, native, nullptr);
            // A display can be handed out and still fail to initialise, so only one that does both
            // ends the search.
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
                return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
        return display;
    return EGL_NO_DISPLAY;
}

} // namespace

EglContext::EglContext(int width, int height) {
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY) {
        m_error = "no EGL display (surfaceless, device or default)";
        return;
    }
    m_display = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        m_error = eglFailure("eglBindAPI");
        return;
    }
    const EGLint configWanted[] = {EGL_SURFACE_TYPE,
                                   EGL_PBUFFER_BIT,
                                   EGL_RENDERABLE_TYPE,
                                   EGL_OPENGL_ES2_BIT,
                                   EGL_RED_SIZE,
                                   8,
                                   EGL_GREEN_SIZE,
                                   8,
                                   EGL_BLUE_SIZE,
                                   8,
                                   EGL_ALPHA_SIZE,
                                   8,
                                   EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig succeeds even when nothing matches, so the count has to be checked too. The
    // colour sizes asked for are minimums.
    if (!eglChooseConfig(display, configWanted, &config, 1, &found) || found < 1) {
        m_error = "no EGL configuration with an RGBA8 pbuffer for OpenGL ES 2";
        return;
    }
    const EGLint surfaceSize[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    m_surface = eglCreatePbufferSurface(display, config, surfaceSize);
    if (m_surface == EGL_NO_SURFACE) {
        m_surface = nullptr;
        m_error = eglFailure("eglCreatePbufferSurface");
        return;
    }
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (context == EGL_NO_CONTEXT) {
        m_error = eglFailure("eglCreateContext");
        return;
    }
    m_context = context;
    if (!makeCurrent()) {
        // The error is read before the context is destroyed, since that call would replace it.
        m_error = eglFailure("eglMakeCurrent");
        eglDestroyContext(display, context);
        m_context = nullptr;
    }
}

EglContext::~EglContext() {
    if (!m_display)
        return;
    // EGL puts off destroying a context or surface that is still current, so both are detached
    // from this thread first.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context)
        eglDestroyContext(m_display, m_context);
    if (m_surface)
        eglDestroySurface(m_display, m_surface);
    // The display stays initialised: other contexts of the process may share it.
}

bool EglContext::makeCurrent() {
    return m_context && eglMakeCurrent(m_display, m_surface, m_surface, m_context);
}

void EglContext::release() {
    if (m_display)
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

} // namespace engine
