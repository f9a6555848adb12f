/*
 * Builds a level's scene from the record given to the constructor. init() stops with false if the
 * base layer fails; otherwise it resets the round's state, adds pictures, buttons, labels and
 * objects in that order, and only then schedules the resume poll and the countdown. The builders
 * keep raw pointers to the nodes they add and share the scale factors m_sx and m_sy.
 */
#include "levels/LevelLayer.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "shell/GameState.h"
#include "shell/GoogleAnalytics.h"

#include <string>

namespace {

constexpr const char* kLabelFont = "Static Bold.ttf";
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr float kListY = 60;

// Worked out in double and stored as a float, like every uniform scale of the scene.
float uniformScale(float sx, float sy, double factor) {
    return static_cast<float>((static_cast<double>(sx) + sy) * factor * 0.5);
}

} // namespace

// m_data is a reference, so the record must outlive the layer; a temporary LevelData would leave
// it dangling.
LevelLayer::LevelLayer(const LevelData& data) : m_data(data) {}

LevelLayer::~LevelLayer() = default;

bool LevelLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    GoogleAnalytics::sendScreen(std::string("Mirevale_") + className());
    setKeypadEnabled(true);

    // Indices 0 to 9 start Listed; 10 to 19 keep the zero from the header, which is Waiting.
    m_foundCount = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        m_objectState[i] = Listed;
    }
    score = score_temp;
    setTouchEnabled(true);

    readWindowSize();

    decodeSceneAhead();
    buildPictures();
    buildButtons();
    buildLabels();
    buildObjects();
    decodeEffectsAndOverlaysAhead();

    schedule("touchcheck", [this](float dt) { touchcheck(dt); });
    schedule(
        "onTicking", [this](float dt) { onTicking(dt); }, 1.0f);
    return true;
}

// With Absent the early return leaves m_upper null. A parked point is passed on as it stands,
// without going through design().
void LevelLayer::buildPictures() {
    m_background = addPicture(m_data.background, windowCentre(), 0);
    m_frame = addPicture(kFramePicture, windowCentre(), 1);

    if (m_data.upperPlacement == UpperPlacement::Absent) {
        return;
    }
    const engine::Vec2 upperAt = m_data.upperPlacement == UpperPlacement::Centred
                                     ? windowCentre()
                                     : engine::Vec2{m_data.upperParkedX, m_data.upperParkedY};
    m_upper = addPicture(m_data.upperPicture, upperAt, 2);
}

void LevelLayer::buildButtons() {
    m_pause = addOverlayButton(
        *this, kPausePicture, design(230, 90), m_sx, m_sy, [this](engine::MenuItem*) { pauseaction(); }, 5);
    m_hint = addOverlayButton(
        *this, kHintPicture, design(180, 30), m_sx, m_sy, [this](engine::MenuItem*) { hintaction(); }, 5);
}

engine::Label* LevelLayer::addYellowLabel(const std::string& text, float fontSize, engine::Vec2 at) {
    auto label = engine::Label::create(text, kLabelFont, fontSize);
    label->setPosition(at);
    label->setColor(kYellow);
    label->setScale(m_sx, m_sy);
    return addChild(std::move(label), 5);
}

void LevelLayer::buildLabels() {
    m_hintLabel = addYellowLabel("00", 40, design(250, 30));
    m_hintLabel->setString(std::to_string(hint));

    m_scoreLabel = addYellowLabel("00", 40, design(86, 30));
    m_scoreLabel->setString(std::to_string(score_temp));

    auto clock = engine::Label::create("00:00", kLabelFont, 50);
    clock->setPosition(design(86, 90));
    clock->setColor(kYellow);
    clock->setScale(m_sx, m_sy);
    // One factor for both axes keeps the digits in proportion: m_sx 1.2 and m_sy 1.0 give (1.2 +
    // 1.0) * 0.7 * 0.5 = 0.77.
    clock->setScale(uniformScale(m_sx, m_sy, 0.7));
    m_clockLabel = addChild(std::move(clock), 5, 0);
    m_secondsLeft = kTimeLimit;
    m_clockLabel->setString(time_format(m_secondsLeft));
}

// Adds the twenty icons first, then the twenty objects in the picture, both at depth 2. An object
// without an icon factor keeps the scale addPicture gave its icon.
void LevelLayer::buildObjects() {
    for (int i = 0; i < kObjectCount; ++i) {
        const LevelObject& object = m_data.objects[i];
        engine::Sprite* icon = addPicture(object.picture, design(object.listX, kListY), 2);
        if (object.iconFactor) {
            icon->setScale(uniformScale(m_sx, m_sy, *object.iconFactor));
        }
        // Icons 11 to 20 exist from the start but are transparent, because the strip has only ten
        // slots and their list x repeats those of 1 to 10.
        if (i >= kSlotCount) {
            icon->setOpacity(0);
        }
        m_icons[i] = icon;
    }
    for (int i = 0; i < kObjectCount; ++i) {
        const LevelObject& object = m_data.objects[i];
        m_objects[i] = addPicture(object.picture, design(object.sceneX, object.sceneY), 2);
    }
}
