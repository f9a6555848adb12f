#pragma once

namespace engine {

// The one application object; the engine calls its launch, background and foreground hooks.
class Application {
public:
    Application();          // becomes the instance; a second live instance is a programming error (aborts)
    virtual ~Application(); // clears the instance
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live instance, or nullptr.
    static Application* instance();

    // Launch hook: called once by run(); returns false when the launch failed.
    virtual bool onLaunch() = 0;
    // Background hook: the host activity went to the background.
    virtual void onBackground() = 0;
    // Foreground hook: the host activity came back.
    virtual void onForeground() = 0;

    // Runs the launch hook (once; later calls return the first result).
    bool run();
    bool hasRun() const { return m_hasRun; }

private:
    bool m_hasRun = false;
    bool m_launchResult = false;
};

} // namespace engine
