#include "levels/LevelLayer.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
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

LevelLayer::LevelLayer(const LevelData& data) : m_data(data) {}

LevelLayer::~LevelLayer() = default;

bool LevelLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    GoogleAnalytics::sendScreen(std::string("Mirevale_") + className());
    setKeypadEnabled(true);

    m_foundCount = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        m_objectState[i] = Listed;
    }
    score = score_temp;
    setTouchEnabled(true);

    engine::Size win = engine::Director::instance().getWinSize();
    m_width = win.width;
    m_height = win.height;
    m_sx = m_width / 1024;
    m_sy = m_height / 768;
    engine::log("width : %f", m_width);
    engine::log("height : %f", m_height);

    buildPictures();
    buildButtons();
    buildLabels();
    buildObjects();

    schedule("touchcheck", [this](float dt) { touchcheck(dt); });
    schedule(
        "onTicking", [this](float dt) { onTicking(dt); }, 1.0f);
    return true;
}

void LevelLayer::buildPictures() {
    auto background = engine::Sprite::create(m_data.background);
    background->setPosition(m_width * 0.5f, m_height * 0.5f);
    background->setScale(m_sx, m_sy);
    m_background = addChild(std::move(background), 0);

    auto frame = engine::Sprite::create("Frame.png");
    frame->setPosition(m_width * 0.5f, m_height * 0.5f);
    frame->setScale(m_sx, m_sy);
    m_frame = addChild(std::move(frame), 1);

    if (m_data.upperPlacement == UpperPlacement::Absent) {
        return;
    }
    auto upper = engine::Sprite::create(m_data.upperPicture);
    if (m_data.upperPlacement == UpperPlacement::Centred) {
        upper->setPosition(m_width * 0.5f, m_height * 0.5f);
    } else {
        upper->setPosition(m_data.upperParkedX, m_data.upperParkedY);
    }
    upper->setScale(m_sx, m_sy);
    m_upper = addChild(std::move(upper), 2);
}

void LevelLayer::buildButtons() {
    auto pauseItem =
        engine::MenuItemImage::create("pause.png", "pause.png", [this](engine::MenuItem*) { pauseaction(); });
    pauseItem->setScale(m_sx, m_sy);
    m_pauseItem = pauseItem.get();
    auto pauseMenu = engine::Menu::createWithItem(std::move(pauseItem));
    pauseMenu->setPosition(design(230, 90));
    m_pauseMenu = addChild(std::move(pauseMenu), 5);

    auto hintItem =
        engine::MenuItemImage::create("hint.png", "hint.png", [this](engine::MenuItem*) { hintaction(); });
    hintItem->setScale(m_sx, m_sy);
    m_hintItem = hintItem.get();
    auto hintMenu = engine::Menu::createWithItem(std::move(hintItem));
    hintMenu->setPosition(design(180, 30));
    m_hintMenu = addChild(std::move(hintMenu), 5);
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
    clock->setScale(uniformScale(m_sx, m_sy, 0.7));
    m_clockLabel = addChild(std::move(clock), 5, 0);
    m_secondsLeft = kTimeLimit;
    m_clockLabel->setString(time_format(m_secondsLeft));
}

void LevelLayer::buildObjects() {
    for (int i = 0; i < kObjectCount; ++i) {
        const LevelObject& object = m_data.objects[i];
        auto icon = engine::Sprite::create(object.picture);
        icon->setPosition(design(object.listX, kListY));
        icon->setScale(m_sx, m_sy);
        if (object.iconFactor) {
            icon->setScale(uniformScale(m_sx, m_sy, *object.iconFactor));
        }
        if (i >= kSlotCount) {
            icon->setOpacity(0);
        }
        m_icons[i] = addChild(std::move(icon), 2);
    }
    for (int i = 0; i < kObjectCount; ++i) {
        const LevelObject& object = m_data.objects[i];
        auto sprite = engine::Sprite::create(object.picture);
        sprite->setPosition(design(object.sceneX, object.sceneY));
        sprite->setScale(m_sx, m_sy);
        m_objects[i] = addChild(std::move(sprite), 2);
    }
}

engine::Vec2 LevelLayer::glPointOf(const std::vector<engine::Touch*>& touches) const {
    return engine::Director::instance().convertToGL(touches.front()->getLocationInView());
}
