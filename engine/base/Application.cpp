/*
 * Keeps a pointer to the single live Application, set by its constructor and cleared by its
 * destructor, and runs the launch hook at most once per object.
 */
#include "engine/base/Application.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
Application* g_instance = nullptr;
}

Application::Application() {
    if (g_instance) {
        std::fprintf(stderr, "engine: a second Application was created while one is alive\n");
        std::abort();
    }
    g_instance = this;
}

Application::~Application() {
    if (g_instance == this)
        g_instance = nullptr;
}

Application* Application::instance() {
    return g_instance;
}

bool Application::run() {
    if (m_hasRun)
        return m_launchResult;
    // Set before the hook runs, so a run() call from inside onLaunch() returns false instead of
    // launching again.
    m_hasRun = true;
    m_launchResult = onLaunch();
    return m_launchResult;
}

} // namespace engine
