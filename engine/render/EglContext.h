#pragma once
#include <string>

namespace engine {

// An OpenGL ES 2 context of its own over a pbuffer of W x H pixels, for drawing with no window and no
// host (tests, benchmarks, headless shots). Tries Mesa's surfaceless platform, then the device
// platform, then the default display; with llvmpipe it needs no GPU and no display.
class EglContext {
public:
    // Creates the context and makes it current on the calling thread; see valid().
    EglContext(int width, int height);
    // Releases and destroys the context and its pbuffer.
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    bool valid() const { return m_context != nullptr; }
    // Why the context could not be made, when it could not.
    const std::string& error() const { return m_error; }
    // Makes the context current on the calling thread again; false when it cannot be.
    bool makeCurrent();
    // Leaves the calling thread with no current context.
    void release();

private:
    void* m_display = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
    std::string m_error;
};

} // namespace engine
