/*
 * Turns a tap into a find or a miss and carries the level to its end. A find marks the object's
 * slot as pending, and the delayed opacity_up() then swaps the list icons and makes the slot's
 * second object findable. Each stored tap ends in next_action(), which schedules gonext() once all
 * objects are found with time left. The object states, the pending marks and the found count tie
 * these steps together.
 */
#include "levels/LevelLayer.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "shell/GameState.h"
#include "shell/Navigation.h"

#include <string>

namespace {

constexpr engine::Color3 kYellow{255, 255, 0};

// Slot by slot, object i before object i + 10 (0-based indices).
constexpr std::array<int, LevelLayer::kObjectCount> kHitOrder = {0, 10, 1, 11, 2, 12, 3, 13, 4, 14,
                                                                 5, 15, 6, 16, 7, 17, 8, 18, 9, 19};

} // namespace

void LevelLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (!storeTouchPoint(touches)) {
        return;
    }
    logStoredTouchPoint();

    // The GL point is tested unconverted against boxes in the layer's space; the two differ only
    // while the banner room squeezes the scene.
    bool hitSomething = false;
    // The first box that holds the point ends the search, whatever its object's state. A tap on an
    // object that is not Listed therefore neither scores nor counts as a miss.
    for (int index : kHitOrder) {
        if (!m_objects[index]->boundingBox().containsPoint(m_touchPoint)) {
            continue;
        }
        hitSomething = true;
        if (m_objectState[index] == Listed) {
            find(index);
        }
        break;
    }
    if (!hitSomething) {
        miss();
    }
    next_action();
}

void LevelLayer::find(int index) {
    // Read and cleared by opacity_up(), which leaves the icons alone until the found object has
    // flown to the list.
    m_pendingUpdate[index] = 1;
    ++m_foundCount;
    m_objectState[index] = Found;

    engine::AudioEngine::instance().playEffect("Object Find.mp3");

    engine::Sprite* object = m_objects[index];
    // Taken before the actions move the object, so the burst and the "+10" start where it was
    // found.
    const engine::Vec2 at = object->getPosition();
    object->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.7f),
                                               engine::MoveTo::create(1.5f, m_icons[index]->getPosition()),
                                               engine::ScaleTo::create(0.5f, 0.0001f)));

    // The object's sequence lasts 0.5 + 1.5 + 0.5 = 2.5 s, so the icons change 0.3 s after it has
    // shrunk away.
    scheduleOnce(
        "opacity_up", [this](float dt) { opacity_up(dt); }, 2.8f);

    if (auto burst = engine::ParticleSystem::create(kFindBurstFile)) {
        burst->setPosition(at);
        burst->setScale(m_sx, m_sy);
        m_lastBurst = addChild(std::move(burst), 25);
    }

    score_temp += 10;
    showScore();
    flyToScore("+10", at);
}

void LevelLayer::miss() {
    // Taps in the bottom 130/768 of the window cost nothing: at a height of 1536 that is below y =
    // 260.
    if (m_touchPoint.y < m_winSize.height / 768 * 130) {
        showScore();
        return;
    }
    flyToScore("-10", m_touchPoint);
    score_temp -= 10;
    showScore();
}

void LevelLayer::flyToScore(const std::string& text, engine::Vec2 from) {
    auto label = engine::Label::create(text, "Arial", 40);
    label->setPosition(from);
    label->setColor(kYellow);
    engine::Label* shown = addChild(std::move(label), 5);
    // Left in place once faded: the level keeps every node it adds until its scene goes.
    shown->runAction(
        engine::Spawn::create(engine::MoveTo::create(1.5f, design(86, 30)), engine::FadeTo::create(1.5f, 0)));
}

void LevelLayer::showScore() {
    m_scoreLabel->setString(std::to_string(score_temp));
}

void LevelLayer::opacity_up(float /*dt*/) {
    // Handles all pending slots in one call. Object i of the first half hands its slot to object i
    // + kSlotCount, which cannot be found before this; a found object of the second half leaves
    // the slot empty.
    for (int i = 0; i < kSlotCount; ++i) {
        const int next = i + kSlotCount;
        if (m_pendingUpdate[i] == 1) {
            m_pendingUpdate[i] = 0;
            m_objectState[next] = Listed;
            m_icons[i]->setOpacity(0);
            m_icons[next]->setOpacity(255);
        }
        if (m_pendingUpdate[next] == 1) {
            m_pendingUpdate[next] = 0;
            m_icons[next]->setOpacity(0);
        }
    }
}

void LevelLayer::next_action() {
    // A last find made once the clock has reached 0 does not complete the level.
    if (m_foundCount != kObjectCount || m_secondsLeft <= 0) {
        return;
    }
    // Runs again on the first tap after a resume before the step: each success earns the 2 hints.
    hint += 2;
    setTouchEnabled(false);
    decodeNextLevelAhead();
    scheduleOnce(
        "gonext", [this](float dt) { gonext(dt); }, 2.5f);
}

void LevelLayer::gonext(float /*dt*/) {
    // The time is judged when this runs, 2.5 s after being scheduled, not at the moment of the
    // last find.
    if (m_secondsLeft >= 2) {
        time_check = 2;
    } else if (m_secondsLeft <= 0) {
        time_check = 3;
    }
    pausecheck = m_data.number;
    nextcheck = isLastOfPage(m_data.number) ? 10 : 0;
    setTouchEnabled(false);
    if (auto overlay = createLevelcompleteOverlay()) {
        addChild(std::move(overlay), 50);
    }
}
