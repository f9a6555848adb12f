/*
 * Spends one hint to play an effect over an object that can be found now; the object itself stays
 * unfound.
 */
#include "levels/LevelLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "shell/GameState.h"

#include <string>

void LevelLayer::hintaction() {
    if (hint == 0) {
        return;
    }
    // The lowest index wins: with objects 3 and 12 Listed, 3 is shown.
    int chosen = -1;
    for (int i = 0; i < kObjectCount; ++i) {
        if (m_objectState[i] == Listed) {
            chosen = i;
            break;
        }
    }
    // Returns before the count drops, so no hint is lost while nothing is Listed.
    if (chosen < 0) {
        return;
    }
    engine::AudioEngine::instance().playEffect("Hint.mp3");
    --hint;
    m_hintLabel->setString(std::to_string(hint));
    if (auto effect = engine::ParticleSystem::create(kHintEffectFile)) {
        effect->setPosition(m_objects[chosen]->getPosition());
        effect->setDuration(1.0f);
        effect->setScale(m_sx, m_sy);
        m_lastHintEffect = addChild(std::move(effect), 5);
    }
}
