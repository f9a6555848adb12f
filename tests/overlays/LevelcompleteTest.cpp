/*
 * Checks the overlay that ends a level: the stars, the score and hints, and the next button. The
 * rating and the button depend on globals such as `time_check`, `pausecheck` and `nextcheck`,
 * which outlive a level, so several cases set them by hand or play an earlier level first. The
 * helpers read the overlay from outside, finding its parts by picture or position.
 */
#include "overlays/Levelcomplete.h"

#include "engine/scene/MenuItemImage.h"
#include "tests/menus/ScreenFixture.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr engine::Vec2 kNext{850, 157};

class LevelcompleteTest : public ScreenFixture {
protected:
    // The visibility of stars 1, 2 and 3, left to right.
    std::vector<bool> stars() const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : overlay("Levelcomplete")->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                sprite && sprite->getPictureName() == "levelcompstar.png")
                found.push_back(sprite);
        // All stars show the same file, so only x tells them apart. Sorting makes the result
        // independent of the order in which they were added.
        std::sort(found.begin(), found.end(),
                  [](engine::Node* a, engine::Node* b) { return a->getPosition().x < b->getPosition().x; });
        std::vector<bool> visible;
        for (engine::Node* star : found)
            visible.push_back(star->isVisible());
        return visible;
    }
    std::string textAt(engine::Vec2 at) const {
        // The position must match exactly; a label that has moved yields the fallback text, which
        // then shows up in the failure message.
        for (engine::Node* child : overlay("Levelcomplete")->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getPosition() == at)
                return label->getString();
        return "<no label>";
    }
    // The menu of the next button.
    engine::Node* nextMenu() const {
        // Returns the menu around the item and not the item itself, because it is the menu that
        // gets parked.
        for (engine::Node* child : overlay("Levelcomplete")->getChildren())
            for (engine::Node* item : child->getChildren())
                if (auto* image = dynamic_cast<engine::MenuItemImage*>(item);
                    image && image->getNormalImage()->getPictureName() == "levelcompnext.png")
                    return child;
        return nullptr;
    }
};

// The frames count from the start of the level. A prior finish plays level 1 first, so the rated
// level inherits the value that level left in `time_check`.
struct StarCase {
    const char* name;
    int presetCode;    // `time_check` as the process left it
    int priorFinish;   // level frame of level 1's last find before this one (0: no earlier level)
    int lastFind;      // level frame of the last find of the rated level
    int expectedStars; // shown from the left
};

void PrintTo(const StarCase& c, std::ostream* os) {
    *os << c.name;
}

class StarTest : public LevelcompleteTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarTest, RatingFollowsTheTimeLeftAtTheCompletionStep) {
    const StarCase& c = GetParam();
    // Set before the level starts, since with exactly one second left the stars follow from what
    // this global already holds: 0 gives none, 1 gives three.
    time_check = c.presetCode;
    startLevel(1);
    if (c.priorFinish > 0) {
        completeLevel(c.priorFinish);
        ASSERT_NE(overlay("Levelcomplete"), nullptr);
        tap(kNext.x, kNext.y);
        frames(1);
        levelTookOver();
        ASSERT_EQ(runningClass(), "Hidden_level2");
    }
    completeLevel(c.lastFind);
    ASSERT_NE(overlay("Levelcomplete"), nullptr);
    EXPECT_EQ(overlay("Levelcomplete")->getZOrder(), 50);
    // Stars fill from the left, so 2 becomes shown, shown, hidden; three entries also demand that
    // all three exist.
    std::vector<bool> expected(3, false);
    for (int i = 0; i < c.expectedStars; ++i)
        expected[i] = true;
    EXPECT_EQ(stars(), expected);
    frames(1);
    EXPECT_EQ(stars(), expected) << "the every-frame check keeps the rating";
}

// The completion step runs 150 frames after the last find; ticks fall on every 60th frame.
INSTANTIATE_TEST_SUITE_P(TimeLeft, StarTest,
                         ::testing::Values(StarCase{"TwoOrMoreSecondsLeft", 0, 0, 600, 2}, // step at 12.5 s
                                           StarCase{"NoneLeft", 0, 0, 10680, 1},           // step at 180.5 s
                                           StarCase{"ExactlyOneLeftFirstOfTheRun", 0, 0, 10620,
                                                    0}, // step at 179.5 s
                                           StarCase{"ExactlyOneLeftAfterATwoStarLevel", 0, 600, 10620, 2},
                                           StarCase{"ExactlyOneLeftAfterAOneStarLevel", 0, 10680, 10620, 1},
                                           StarCase{"ExactlyOneLeftWithCodeOne", 1, 0, 10620, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelcompleteTest, ShowsTheScoreWithTheLastFindAndTheHintsWithTheBonus) {
    // The 40 points stand for earlier levels; the 200 of this one bring the label to 240.
    score_temp = 40;
    startLevel(1);
    completeLevel();
    ASSERT_NE(overlay("Levelcomplete"), nullptr);
    EXPECT_TRUE(hasLine(screenViewLine("Mirevale_Levelcomplete")));
    EXPECT_EQ(textAt({200, 340}), "SCORE :");
    EXPECT_EQ(textAt({300, 340}), "240");
    EXPECT_EQ(textAt({600, 340}), "HINTS :");
    EXPECT_EQ(textAt({700, 340}), "1002");
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

TEST_F(LevelcompleteTest, NextKeepsTheScoreAndTheNextLevelReplaysBackToIt) {
    startLevel(1);
    completeLevel();
    clearEffects();
    tap(kNext.x, kNext.y);
    EXPECT_EQ(effectsPlayed("click sound.mp3"), 1);
    EXPECT_EQ(clicks(), 0);
    frames(1);
    levelTookOver();
    ASSERT_EQ(runningClass(), "Hidden_level2");
    EXPECT_EQ(scoreText(), "200");
    EXPECT_EQ(clockText(), "03 : 00");

    find(1);
    // One find lifts 200 to 210. The replay must return to 200, the score on entering this level,
    // and not to 0.
    EXPECT_EQ(scoreText(), "210");
    pressPause();
    tap(300, 157); // replay
    frames(1);
    levelTookOver();
    ASSERT_EQ(runningClass(), "Hidden_level2");
    EXPECT_EQ(scoreText(), "200");
}

struct LastOfPageCase {
    const char* name;
    int level;      // the level played to its end; 0: level 1 with the overlay's globals set by hand
    int pausecheck; // by hand
    int nextcheck;  // by hand
    bool nextShown;
};

void PrintTo(const LastOfPageCase& c, std::ostream* os) {
    *os << c.name;
}

class NoNextTest : public LevelcompleteTest, public ::testing::WithParamInterface<LastOfPageCase> {};

TEST_P(NoNextTest, NextLeadsNowhereAfterTheLastLevelOfAPage) {
    const LastOfPageCase& c = GetParam();
    // A real last level sets the globals by itself. With level 0 the overlay is built directly,
    // which allows combinations that play does not produce.
    if (c.level > 0) {
        startLevel(c.level);
        completeLevel();
    } else {
        // As the completion step of a last level leaves things, or as nothing would.
        startLevel(1);
        // The globals must be set before create(), which reads them to decide whether the button
        // is parked.
        pausecheck = c.pausecheck;
        nextcheck = c.nextcheck;
        level()->addChild(Levelcomplete::create(), 50);
    }
    ASSERT_NE(overlay("Levelcomplete"), nullptr);
    ASSERT_NE(nextMenu(), nullptr) << "the next button is always made";
    EXPECT_EQ(isParked(nextMenu()), !c.nextShown);
    engine::Node* before = level();
    clearEffects();

    tap(kNext.x, kNext.y);
    frames(1);
    // Holds for the shown button too: in the case with `pausecheck` 30 and `nextcheck` 0 it stands
    // in place, yet a tap neither clicks nor changes the scene.
    EXPECT_TRUE(noticeableLines().empty());
    EXPECT_EQ(level(), before);
}

INSTANTIATE_TEST_SUITE_P(Pages, NoNextTest,
                         ::testing::Values(LastOfPageCase{"Level10", 10, 0, 0, false},
                                           LastOfPageCase{"Level20", 20, 0, 0, false},
                                           LastOfPageCase{"Level30", 30, 0, 0, false},
                                           LastOfPageCase{"Level20ByHand", 0, 20, 10, false},
                                           LastOfPageCase{"Level30WithTheButtonShown", 0, 30, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The next button goes on to the following level, across the pages' own numbering too.
TEST_F(LevelcompleteTest, NextEntersTheFollowingLevel) {
    // Takes first levels (1, 11, 21), a middle one (15) and those just before a page's last (9,
    // 19, 29). Levels 10, 20 and 30 are left to the test above, as they lead nowhere.
    for (int n : {1, 9, 11, 15, 19, 21, 29}) {
        SCOPED_TRACE("after level " + std::to_string(n));
        startLevel(n);
        completeLevel();
        ASSERT_NE(overlay("Levelcomplete"), nullptr);
        EXPECT_FALSE(isParked(nextMenu()));
        clearEffects();
        tap(kNext.x, kNext.y);
        frames(1);
        EXPECT_EQ(runningClass(), "Hidden_level" + std::to_string(n + 1));
        // Going on must leave this at 0, or the next overlay would start from the old level's
        // value.
        EXPECT_EQ(pausecheck, 0);
    }
}

} // namespace
