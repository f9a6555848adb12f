/*
 * Checks which pictures the texture cache holds while levels run: those of the current level and
 * of the three overlays, whether already in the cache or still waiting among those decoded ahead.
 */
#include "tests/levels/LevelFixture.h"

#include "engine/textures/TextureCache.h"
#include "overlays/Gameover.h"
#include "overlays/Levelcomplete.h"
#include "overlays/Pausescreen.h"

#include <set>

namespace {

class LevelDecodeAhead : public LevelFixture {
protected:
    engine::TextureCache& cache() { return engine::Director::instance().getTextureCache(); }
};

TEST_F(LevelDecodeAhead, TheCacheHoldsTheRunningLevelAndItsOverlaysLevelAfterLevel) {
    // With level 1 already running, every start in the loop replaces a scene, and the second round
    // also covers going from level 30 back to level 1.
    start(1);
    for (int round = 0; round < 2; ++round) {
        for (int n = 1; n <= 30; ++n) {
            SCOPED_TRACE(n);
            start(n);
            frames(3);
            std::set<std::string> expected;
            for (const std::string& name : LevelLayer::picturesOf(*levelDataFor(n)))
                expected.insert(name);
            for (const auto& pictures :
                 {Pausescreen::pictures(), Levelcomplete::pictures(), Gameover::pictures()})
                expected.insert(pictures.begin(), pictures.end());
            // The set counts a name shared by the level and an overlay once, so a leftover from
            // the previous level would make the sum too large.
            EXPECT_EQ(cache().size() + cache().aheadCount(), expected.size());
        }
    }
}

TEST_F(LevelDecodeAhead, OverlaysAndEffectsFindTheirPicturesDecoded) {
    LevelLayer* level = start(1);
    frames(1);
    const std::size_t ahead = cache().aheadCount();
    EXPECT_GE(ahead, Pausescreen::pictures().size() + Levelcomplete::pictures().size());
    level->pauseaction();
    EXPECT_LT(cache().aheadCount(), ahead) << "the pause overlay took its pictures from those decoded ahead";
    for (const std::string& line : lines(engine::EffectKind::Log))
        EXPECT_EQ(line.rfind("log cannot load", 0), std::string::npos) << line;
}

} // namespace
