#pragma once
#include "engine/base/Geometry.h"
#include "levels/LevelData.h"
#include "shell/OverlayButton.h"
#include "shell/ScreenLayer.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Label;
class ParticleSystem;
class Sprite;
struct Touch;
} // namespace engine

// The level scene's layer: plays any level from its record (twenty objects, 180 seconds, list strip,
// hint and pause buttons). Each level class only chooses the record.
class LevelLayer : public ScreenLayer {
public:
    static constexpr int kObjectCount = 20;
    static constexpr int kSlotCount = 10;
    static constexpr int kTimeLimit = 180;
    // The pictures and effects every level shows besides its record's.
    static constexpr const char* kFramePicture = "Frame.png";
    static constexpr const char* kPausePicture = "pause.png";
    static constexpr const char* kHintPicture = "hint.png";
    static constexpr const char* kFindBurstFile = "hidden_obj_touch_partical.plist";
    static constexpr const char* kHintEffectFile = "hideen_obj_hint_partical.plist";

    explicit LevelLayer(const LevelData& data);
    ~LevelLayer() override;

    // Builds the whole scene from the record; false only when the engine's layer fails to initialise.
    bool init() override;

    // Acts on one touch: a find, a swallowed tap, or a miss (costly above the strip's line).
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    // Keeps and logs the touch point; an empty set is ignored.
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // Straight to a new main menu; writes no global and leaves the director as it is.
    void onBackKey() override;

    // The pictures of a level's scene, in the order its set-up shows them first.
    static std::vector<std::string> picturesOf(const LevelData& data);

    // Seconds as "MM : SS", each part zero-padded to two digits.
    static std::string time_format(int seconds);

    // Countdown, every 1.0 s: clock text while above 0, one game-over overlay on the first tick below 0.
    void onTicking(float dt);
    // Hint button: marks the first listed object, unless no hint is left or nothing is listed.
    void hintaction();
    // Pause button: pauses the director and adds a pause overlay.
    void pauseaction();
    // Resume poll, every frame: the level's half of the resume handshake through `levelcheck`.
    void touchcheck(float dt);
    // List refill: switches every slot whose find is pending.
    void opacity_up(float dt);
    // Completion test, after every tap: twenty found with time left schedules the completion step.
    void next_action();
    // Completion step: rating code, hand-off globals and the level-complete overlay.
    void gonext(float dt);

    int levelNumber() const { return m_data.number; }
    // Object k (1 to 20) in the picture, and its icon in the list strip.
    engine::Sprite* sceneObject(int k) const { return m_objects.at(k - 1); }
    engine::Sprite* listIcon(int k) const { return m_icons.at(k - 1); }
    engine::Label* scoreLabel() const { return m_scoreLabel; }
    engine::Label* hintLabel() const { return m_hintLabel; }

private:
    enum ObjectState { Waiting = 0, Listed = 1, Found = 2 };

    // Its own pictures decoded side by side while the set-up waits for each in turn; then, in the
    // background, what its overlays and effects will show.
    void decodeSceneAhead() const;
    void decodeEffectsAndOverlaysAhead() const;
    // The level the completion's next button opens, while the player looks at the completion.
    void decodeNextLevelAhead() const;
    void buildPictures();
    void buildButtons();
    void buildLabels();
    void buildObjects();
    engine::Label* addYellowLabel(const std::string& text, float fontSize, engine::Vec2 at);
    void find(int index);
    void miss();
    void flyToScore(const std::string& text, engine::Vec2 from);
    void showScore();

    const LevelData& m_data;
    int m_secondsLeft = 0;
    int m_foundCount = 0;
    std::array<int, kObjectCount> m_pendingUpdate{};
    std::array<int, kObjectCount> m_objectState{};
    bool m_gameOverAdded = false;

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_frame = nullptr;
    engine::Sprite* m_upper = nullptr;
    OverlayButton m_hint;
    OverlayButton m_pause;
    engine::Label* m_clockLabel = nullptr;
    engine::Label* m_hintLabel = nullptr;
    engine::Label* m_scoreLabel = nullptr;
    engine::ParticleSystem* m_lastBurst = nullptr;
    engine::ParticleSystem* m_lastHintEffect = nullptr;
    std::array<engine::Sprite*, kObjectCount> m_icons{};
    std::array<engine::Sprite*, kObjectCount> m_objects{};
};
