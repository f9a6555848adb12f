#include "tests/levels/LevelFixture.h"

#include "engine/textures/TextureCache.h"
#include "levels/LevelData.h"
#include "overlays/Gameover.h"
#include "overlays/Levelcomplete.h"
#include "overlays/Pausescreen.h"

#include <ostream>
#include <set>
#include <string>

namespace {

struct NextCase {
    const char* name;
    int level;
    bool nextAhead;
    friend void PrintTo(const NextCase& c, std::ostream* os) { *os << c.name; }
};

class NextLevelAhead : public LevelFixture, public ::testing::WithParamInterface<NextCase> {
protected:
    engine::TextureCache& cache() { return engine::Director::instance().getTextureCache(); }
    // Pictures the cache holds or decodes ahead (each name is in one or the other).
    std::size_t held() { return cache().size() + cache().aheadCount(); }
};

// While the completion shows, the pictures of the level its next button opens are decoded; after the last
// level of a page the button is parked and nothing is.
TEST_P(NextLevelAhead, TheTwentiethFindDecodesWhatTheNextButtonOpens) {
    const NextCase& c = GetParam();
    start(c.level);
    findUpTo(19);
    const std::size_t before = held();
    find(20);

    std::set<std::string> known;
    for (const std::string& name : LevelLayer::picturesOf(*levelDataFor(c.level)))
        known.insert(name);
    for (const auto& pictures : {Pausescreen::pictures(), Levelcomplete::pictures(), Gameover::pictures()})
        known.insert(pictures.begin(), pictures.end());
    std::size_t added = 0;
    if (c.nextAhead) {
        for (const std::string& name : LevelLayer::picturesOf(*levelDataFor(c.level + 1)))
            added += known.insert(name).second ? 1 : 0;
        ASSERT_GT(added, 0u);
    }
    EXPECT_EQ(held(), before + added);
}

INSTANTIATE_TEST_SUITE_P(Levels, NextLevelAhead,
                         ::testing::Values(NextCase{"first", 1, true}, NextCase{"lastOfThePage", 10, false},
                                           NextCase{"lastOfTheSecondPage", 20, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
