/*
 * Feeds hand-built SDL events to WindowInput and reads the outcome from recorded lines, the view
 * and the store. The helpers fill in an event, pass it to handle and expect true, the answer for
 * everything tried here but a quit. Touches and host callbacks take effect in the next frame, so
 * those tests call frames(1) between the input and the check. The back key and the background hook
 * are checked at once, with no frame between.
 */
#include "app/window/WindowInput.h"

#include "engine/director/GLView.h"
#include "engine/store/Store.h"
#include "shell/GameState.h"
#include "tests/support/game/GameFixture.h"

#include <gtest/gtest.h>

namespace {

// The window's events, made by hand, on a launched game: no window is opened.
class WindowInputTest : public GameFixture {
protected:
    // The first frame runs before the record is cleared, so lines written by the launch cannot
    // satisfy or upset a later check.
    void SetUp() override {
        GameFixture::SetUp();
        launchApp();
        frames(1);
        clearEffects();
    }

    // SDL_Event is a union: motion and button events keep their position in different members, so
    // x and y must go into the one that matches the type.
    void mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        EXPECT_TRUE(m_input.handle(event));
    }
    void key(SDL_Keycode sym) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = sym;
        EXPECT_TRUE(m_input.handle(event));
    }
    void window(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        EXPECT_TRUE(m_input.handle(event));
    }

    // One object serves the whole test, so a press or a move to the background is remembered from
    // one event to the next.
    WindowInput m_input;
};

// View y runs down and design y runs up, hence 768 - 203 = 565. The press lands off the play
// picture and still opens the menu, because it is dragged onto the picture and let go there.
TEST_F(WindowInputTest, MouseIsTheTouchInViewCoordinates) {
    // Design (538, 203) on a 1024 x 768 frame is view (538, 565).
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    mouse(SDL_MOUSEMOTION, 538, 565);
    mouse(SDL_MOUSEBUTTONUP, 538, 565);
    frames(1);
    EXPECT_TRUE(hasLine("scene HelloWorld"));
}

// The same point as in the test above, but no button went down first, so neither the motion nor
// the lone release may open the scene.
TEST_F(WindowInputTest, MotionWithoutAPressIsNoTouch) {
    mouse(SDL_MOUSEMOTION, 538, 565);
    SDL_Event up{};
    up.type = SDL_MOUSEBUTTONUP;
    up.button.button = SDL_BUTTON_LEFT;
    up.button.x = 538;
    up.button.y = 565;
    m_input.handle(up);
    frames(1);
    EXPECT_FALSE(hasLine("scene HelloWorld"));
}

// Each back key leaves one getInstance line; two lines from three keys show that q is not one.
TEST_F(WindowInputTest, EscapeAndBackspaceAreTheBackKey) {
    key(SDLK_ESCAPE);
    key(SDLK_BACKSPACE);
    key(SDLK_q);
    EXPECT_EQ(countLines(mainActivityLine("getInstance")), 2);
}

// A digit stands for its tenfold as text and 0 for 100; a key that is no digit gives a null
// pointer.
TEST_F(WindowInputTest, DigitKeysSendTheBannerRoomPercent) {
    EXPECT_STREQ(WindowInput::bannerPercentFor(SDLK_1), "10");
    EXPECT_STREQ(WindowInput::bannerPercentFor(SDLK_9), "90");
    EXPECT_STREQ(WindowInput::bannerPercentFor(SDLK_0), "100");
    EXPECT_EQ(WindowInput::bannerPercentFor(SDLK_a), nullptr);

    key(SDLK_9);
    EXPECT_EQ(ScalePixels, 100.0f) << "the callback waits for the next frame";
    frames(1);
    EXPECT_EQ(ScalePixels, 90.0f);
    EXPECT_FLOAT_EQ(engine::Store::instance().getFloat("Scale_Ratio"), 0.91f);
    key(SDLK_0);
    frames(1);
    EXPECT_EQ(ScalePixels, 100.0f);
}

// The callbacks run in the order of the keys: a, then s, then v, which sets back to false the
// value that a had set to true.
TEST_F(WindowInputTest, LettersSendTheOtherHostCallbacks) {
    key(SDLK_a);
    key(SDLK_s);
    key(SDLK_v);
    EXPECT_FALSE(hasLine("log Sharing Done")) << "the callbacks wait for the next frame";
    frames(1);
    // The two flushes asked for in one frame are written once, at its end.
    const std::vector<std::string> expected = {"box AdColony ad Available | AdColony ad Available",
                                               "store set isAdColonyAdAvailable true",
                                               "log Sharing Done",
                                               "box AdColony Video Compelte | AdColony Video Compelte",
                                               "store set isAdColonyAdAvailable false",
                                               "store flush"};
    EXPECT_EQ(allLines(), expected);
}

// The second event of each pair finds the state already changed and must not run the hook again,
// hence one line for each volume.
TEST_F(WindowInputTest, LosingFocusOrMinimisingRunsTheBackgroundHookOnce) {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(countLines("audio music-volume 0"), 1);
    EXPECT_TRUE(m_input.isInBackground());
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(countLines("audio music-volume 10"), 1);
    EXPECT_FALSE(m_input.isInBackground());
}

// Going to the background drops the press, so the later release counts as one without a press,
// even though the focus came back in between.
TEST_F(WindowInputTest, ADragCutShortByTheBackgroundOpensNothing) {
    mouse(SDL_MOUSEBUTTONDOWN, 538, 565);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    mouse(SDL_MOUSEBUTTONUP, 538, 565);
    frames(1);
    EXPECT_FALSE(hasLine("scene HelloWorld"));
}

// Half the frame size halves the view point: 538 becomes 269 and 565 becomes 282.5, cut to 282.
// Scaled back, that is design y 768 - 564 = 204, still on the picture.
TEST_F(WindowInputTest, ResizeStretchesTheDesignSpaceOverTheNewFrame) {
    window(SDL_WINDOWEVENT_SIZE_CHANGED, 512, 384);
    EXPECT_EQ(engine::GLView::shared().getFrameSize(), (engine::Size{512, 384}));
    EXPECT_EQ(engine::GLView::shared().getDesignResolutionSize(), (engine::Size{1024, 768}));
    // The play picture's design point, now at half the pixels.
    mouse(SDL_MOUSEBUTTONDOWN, 269, 282);
    mouse(SDL_MOUSEBUTTONUP, 269, 282);
    frames(1);
    EXPECT_TRUE(hasLine("scene HelloWorld"));
}

TEST_F(WindowInputTest, QuitEndsTheProgram) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    EXPECT_FALSE(m_input.handle(event));
}

} // namespace
