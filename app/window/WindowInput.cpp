/*
 * Turns SDL events into touches and back keys for the Director, host callbacks, and the
 * application's background and foreground hooks. handle sorts the events by type. The mouse cases
 * share m_pressed and the last position with setBackground, which uses them to cancel a drag.
 * m_background makes the hooks alternate.
 */
#include "app/window/WindowInput.h"

#include "engine/base/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "shell/HostCallbacks.h"

namespace {

constexpr int kMouseTouchId = 0;

// Unlike script points, mouse positions are view coordinates already and need no conversion.
std::vector<engine::TouchPoint> mouseTouch(int x, int y) {
    return {{kMouseTouchId, {static_cast<float>(x), static_cast<float>(y)}}};
}

} // namespace

bool WindowInput::handle(const SDL_Event& event) {
    engine::Director& director = engine::Director::instance();
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_MOUSEBUTTONDOWN:
        // A second press without a release is passed over, so one touch never begins twice.
        if (event.button.button == SDL_BUTTON_LEFT && !m_pressed) {
            m_pressed = true;
            m_lastX = event.button.x;
            m_lastY = event.button.y;
            director.dispatchTouchesBegan(mouseTouch(m_lastX, m_lastY));
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_pressed) {
            m_lastX = event.motion.x;
            m_lastY = event.motion.y;
            director.dispatchTouchesMoved(mouseTouch(m_lastX, m_lastY));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // After setBackground has cancelled a drag, m_pressed is false, and the late release sends
        // no second ending for that touch.
        if (event.button.button == SDL_BUTTON_LEFT && m_pressed) {
            m_pressed = false;
            director.dispatchTouchesEnded(mouseTouch(event.button.x, event.button.y));
        }
        break;
    case SDL_KEYDOWN:
        handleKey(event.key);
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    default:
        break;
    }
    return true;
}

const char* WindowInput::bannerPercentFor(SDL_Keycode key) {
    // The index is the digit itself, so key 3 gives `30` and key 0, at the front, gives `100`.
    // This needs SDLK_0 to SDLK_9 to be consecutive, as they are in SDL.
    static const char* const kPercents[] = {"100", "10", "20", "30", "40", "50", "60", "70", "80", "90"};
    if (key >= SDLK_0 && key <= SDLK_9)
        return kPercents[key - SDLK_0];
    return nullptr;
}

void WindowInput::handleKey(const SDL_KeyboardEvent& event) {
    // A held key sends repeats; skipping them makes one press of Escape go back once.
    if (event.repeat)
        return;
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) {
        engine::Director::instance().dispatchBackKey();
    } else if (const char* percent = bannerPercentFor(key)) {
        // As the host sends it: queued, it takes effect at the start of the next frame.
        HostCallbacks::postScaleMyView(percent);
    } else if (key == SDLK_a) {
        HostCallbacks::postIsAdColonyAdAvailable();
    } else if (key == SDLK_v) {
        HostCallbacks::postAdColonyVideoShown();
    } else if (key == SDLK_s) {
        HostCallbacks::postSaveShareCallback();
    }
}

void WindowInput::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    // A width or height of zero is passed over, and the last usable frame size stays.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Exact fit: the design space stays 1024 x 768 and stretches over the new frame.
        if (event.data1 > 0 && event.data2 > 0)
            engine::GLView::shared().setFrameSize(static_cast<float>(event.data1),
                                                  static_cast<float>(event.data2));
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setBackground(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setBackground(false);
        break;
    default:
        break;
    }
}

void WindowInput::setBackground(bool background) {
    // Minimising also loses focus: each change runs its hook once.
    if (background == m_background)
        return;
    // Looked up before m_background changes: without an application the change is not recorded, so
    // a later event can still run the hook.
    engine::Application* app = engine::Application::instance();
    if (!app)
        return;
    m_background = background;
    if (background) {
        // A drag that was going on is cancelled where it last was, as a host's touch would be.
        if (m_pressed) {
            // Cleared so that further motion, or the release, is ignored until a new press.
            m_pressed = false;
            engine::Director::instance().dispatchTouchesCancelled(mouseTouch(m_lastX, m_lastY));
        }
        // Runs after the cancelling, so the game does not go to the background with a touch still
        // open.
        app->onBackground();
    } else {
        app->onForeground();
    }
}
