/*
 * Looks up a level's record or scene by number in one constant table. The lookups go through
 * rowFor(), which checks the range before indexing, so an unknown number gives nullptr.
 */
#include "levels/LevelTable.h"

#include "engine/scene/Scene.h"
#include "levels/HiddenLevels.h"

#include <cstddef>
#include <iterator>

namespace {

struct LevelRow {
    int number;
    const LevelData* record;
    std::unique_ptr<engine::Scene> (*scene)();
};

// ROW(3) becomes LevelRow{3, &kLevel3, &Hidden_level3::scene}; the scene function is stored, not
// called, until levelScene() asks for it.
#define MIREVALE_LEVEL_ROW(N) LevelRow{N, &kLevel##N, &Hidden_level##N::scene},
constexpr LevelRow kRows[] = {MIREVALE_LEVELS(MIREVALE_LEVEL_ROW)};
#undef MIREVALE_LEVEL_ROW

constexpr int kRowCount = static_cast<int>(std::size(kRows));
constexpr int kLevelsPerPage = 10;
constexpr int kLevelCount = 30;

// Row n - 1 is level n, so a number is looked up by index once its range is checked.
constexpr bool rowsAreNumberedInOrder() {
    for (int i = 0; i < kRowCount; ++i) {
        if (kRows[i].number != i + 1) {
            return false;
        }
    }
    return true;
}
static_assert(rowsAreNumberedInOrder(), "the level table lists levels 1, 2, 3, ... in order");
static_assert(kRowCount <= kLevelCount, "three pages hold thirty levels");

// Number 1 gives kRows[0]; 0, negatives and anything above kRowCount give nullptr.
const LevelRow* rowFor(int number) {
    return number >= 1 && number <= kRowCount ? &kRows[number - 1] : nullptr;
}

} // namespace

const LevelData* levelDataFor(int number) {
    const LevelRow* row = rowFor(number);
    return row ? row->record : nullptr;
}

// True for 10, 20 and 30. The range check matters for 0, whose remainder is also zero.
bool isLastOfPage(int number) {
    return number >= 1 && number <= kLevelCount && number % kLevelsPerPage == 0;
}

std::unique_ptr<engine::Scene> levelScene(int levelNumber) {
    const LevelRow* row = rowFor(levelNumber);
    return row ? row->scene() : nullptr;
}
