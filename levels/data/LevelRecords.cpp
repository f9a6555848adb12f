/*
 * Looks up a level's record by number and tells which level numbers end a page of ten.
 */
#include "levels/data/LevelRecords.h"

#include <iterator>

namespace {

const LevelData* const kRecords[] = {
    &kLevel1, &kLevel2, &kLevel3, &kLevel4, &kLevel5, &kLevel6, &kLevel7, &kLevel8, &kLevel9, &kLevel10,
};

constexpr int kRecordCount = static_cast<int>(std::size(kRecords));
constexpr int kLevelsPerPage = 10;
constexpr int kLevelCount = 30;

} // namespace

// The index is number - 1, so kRecords must list the records in level order without gaps. Callers
// must be ready for nullptr.
const LevelData* levelDataFor(int number) {
    if (number < 1 || number > kRecordCount) {
        return nullptr;
    }
    return kRecords[number - 1];
}

// The lower bound matters because 0 % 10 is also 0; the numbers accepted are 10, 20 and 30.
bool isLastOfPage(int number) {
    return number >= 1 && number <= kLevelCount && number % kLevelsPerPage == 0;
}
