#include "levels/LevelLayer.h"

#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/textures/TextureCache.h"
#include "shell/Navigation.h"

std::vector<std::string> LevelLayer::picturesOf(const LevelData& data) {
    // The three full-screen pictures first: they take longest.
    std::vector<std::string> pictures = {data.background, kFramePicture};
    if (data.upperPlacement != UpperPlacement::Absent)
        pictures.push_back(data.upperPicture);
    pictures.push_back(kPausePicture);
    pictures.push_back(kHintPicture);
    for (const LevelObject& object : data.objects)
        pictures.push_back(object.picture);
    return pictures;
}

void LevelLayer::decodeSceneAhead() const {
    engine::Director::instance().getTextureCache().decodeAhead(picturesOf(m_data));
}

void LevelLayer::decodeNextLevelAhead() const {
    // After the last level of a page the next button is parked: nothing to get ready.
    if (!isLastOfPage(m_data.number))
        decodeLevelsAhead({m_data.number + 1});
}

void LevelLayer::decodeEffectsAndOverlaysAhead() const {
    // The effects first: a find may come with the first frames.
    engine::ParticleSystem::decodeAhead({kFindBurstFile, kHintEffectFile});
    ::decodeOverlaysAhead();
}
