#pragma once
#include <SDL2/SDL.h>

// The window's events as the host's input: the left mouse button is touch 0 (press, drag, release) in view
// coordinates, Escape and Backspace the back key, keys 1 to 9 and 0 the banner-room callback with 10 to 90
// and 100, A, V and S the host's ad-available, ad-video-shown and share-done callbacks, minimising or losing
// focus the background hook and coming back the foreground hook, and a resize the new frame size.
class WindowInput {
public:
    // Acts on one event; false when it asks the program to quit.
    bool handle(const SDL_Event& event);
    // The banner-room percent text of a key, or nullptr for other keys.
    static const char* bannerPercentFor(SDL_Keycode key);
    bool isInBackground() const { return m_background; }

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setBackground(bool background);

    bool m_pressed = false;
    int m_lastX = 0, m_lastY = 0; // where the pressed mouse last was
    bool m_background = false;
};
