#pragma once
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
struct Touch;
} // namespace engine

// What every game screen and overlay shares: the window size and the design scales (window over
// 1024 x 768), the last touch point, pictures placed on the design grid, and the sound setting.
// Each screen calls these in its own set-up order; nothing here runs by itself but the touch defaults.
class ScreenLayer : public engine::Layer {
public:
    // Store and log the point of the first touch (the last point stays when there is none).
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    // Only store the point.
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    // Store and log the point.
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

protected:
    // Reads the window size and the scales m_sx, m_sy; logs nothing.
    void measureWindow();
    // measureWindow(), then the "width : %f" and "height : %f" log lines.
    void readWindowSize();

    // Keeps the GL point of the first touch; false (the last point kept) when the set is empty.
    bool storeTouchPoint(const std::vector<engine::Touch*>& touches);
    // storeTouchPoint(), then the "--->  X : ...  Y : ..." log line of the point kept, empty set or not.
    void storeAndLogTouchPoint(const std::vector<engine::Touch*>& touches);
    // The log line of the point kept.
    void logStoredTouchPoint() const;

    // A point of the 1024 x 768 design grid in window points.
    engine::Vec2 design(float x, float y) const { return {x * m_sx, y * m_sy}; }
    // The middle of the window.
    engine::Vec2 windowCentre() const { return {m_winSize.width * 0.5f, m_winSize.height * 0.5f}; }
    // A sprite of `file` at `position` (window points), scaled (m_sx, m_sy), added at `z`.
    engine::Sprite* addPicture(const std::string& file, engine::Vec2 position, int z = 0);

    // sound_On_Off 1: the menu music "HiddenMainScreen.mp3" looping, music and effects at `volume`;
    // 0: both volumes 0; any other value changes nothing.
    static void applySoundSetting(float volume);
    // The first screens' back key: asks the host's main activity for "getInstance" between the
    // "Open Web View......" and "Back Key Click" log lines.
    static void askHostForWebView();

    engine::Vec2 m_touchPoint;
    engine::Size m_winSize;
    float m_sx = 0;
    float m_sy = 0;
};
