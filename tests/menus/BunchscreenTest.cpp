/*
 * Plays the three pages of level pictures with taps and the back key, and checks what they show,
 * sound and open. A test runs a page through open or openOn, clears the recorded effects where it
 * counts them, taps fixed coordinates, and runs a frame before it asks which scene has taken over.
 * The pages share one layout, a grid of four places with arrows and a back button, so one set of
 * constants serves them all. Picture j of page k stands for level 10 * (k - 1) + j.
 */
#include "menus/Bunchscreen.h"
#include "menus/selectbunch.h"

#include "engine/textures/TextureCache.h"
#include "levels/LevelData.h"
#include "overlays/Gameover.h"
#include "overlays/Levelcomplete.h"
#include "overlays/Pausescreen.h"
#include "tests/menus/ScreenFixture.h"

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// The places in reading order, upper row first, since y grows upwards. pictureAt compares
// positions for equality, so these must be the exact positions of the sprites and not just points
// inside them.
constexpr std::array<engine::Vec2, 4> kGrid{{{340, 498}, {731, 498}, {340, 202}, {731, 202}}};
constexpr engine::Vec2 kNext{961, 351};
constexpr engine::Vec2 kPrevious{64, 351};
constexpr engine::Vec2 kBack{75, 70};

// A number other than 1 or 2 gives page three; open catches a mismatch by comparing the class name
// with k.
std::unique_ptr<engine::Scene> pageScene(int k) {
    switch (k) {
    case 1:
        return Bunchscreen1::scene();
    case 2:
        return Bunchscreen2::scene();
    default:
        return Bunchscreen3::scene();
    }
}

class BunchscreenTest : public ScreenFixture {
protected:
    void open(int k) {
        runScene(pageScene(k));
        ASSERT_EQ(runningClass(), "Bunchscreen" + std::to_string(k));
    }
    Bunchscreen* page() const { return screenAs<Bunchscreen>(); }
    engine::Sprite* picture(const std::string& file) const { return spriteShowing(page(), file); }
    void tapAt(engine::Vec2 p) { tap(p.x, p.y); }
    // Opens page k and steps to sub-page `sub` with the next arrow.
    void openOn(int k, int sub) {
        open(k);
        // A page opens on sub-page 1, so sub 3 takes two taps and sub 1 takes none.
        for (int i = 1; i < sub; ++i)
            tapAt(kNext);
        frames(1);
    }
};

// One tap and the state expected after it. The steps run on the same page, so each starts from the
// sub-page the one before it left.
struct SubPageStep {
    engine::Vec2 tap;
    int subPage;
    std::array<const char*, 4> grid; // "" for an empty place
    bool previousParked;
    bool nextParked;
    int clicks; // this tap's
};

TEST_F(BunchscreenTest, ArrowsStepThroughTheSubPagesAndParkedArrowsTakeNoTap) {
    open(1);
    // The first and fourth steps tap where an arrow would stand while it is parked: the sub-page
    // stays and no click sounds. The order therefore matters; the fourth step tests a parked arrow
    // only because the third reached the last sub-page.
    const std::vector<SubPageStep> steps = {
        {kPrevious, 1, {"level_1.png", "level_2.png", "level_3.png", "level_4.png"}, true, false, 0},
        {kNext, 2, {"level_5.png", "level_6.png", "level_7.png", "level_8.png"}, false, false, 1},
        {kNext, 3, {"level_9.png", "level_10.png", "", ""}, false, true, 1},
        {kNext, 3, {"level_9.png", "level_10.png", "", ""}, false, true, 0},
        {kPrevious, 2, {"level_5.png", "level_6.png", "level_7.png", "level_8.png"}, false, false, 1},
        {kPrevious, 1, {"level_1.png", "level_2.png", "level_3.png", "level_4.png"}, true, false, 1},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const SubPageStep& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        clearEffects();
        tapAt(s.tap);
        frames(1);
        EXPECT_EQ(page()->subPage(), s.subPage);
        int shown = 0;
        for (int place = 0; place < 4; ++place) {
            EXPECT_EQ(pictureAt(page(), kGrid[place]), s.grid[place]) << "grid place " << place + 1;
            shown += std::string(s.grid[place]).empty() ? 0 : 1;
        }
        // Pictures of the other sub-pages stay children of the page and are moved far away. On
        // sub-page 3 two places are filled, so eight of the ten must be parked.
        int parked = 0;
        for (int j = 1; j <= 10; ++j)
            parked += isParked(picture("level_" + std::to_string(j) + ".png")) ? 1 : 0;
        EXPECT_EQ(parked, 10 - shown);
        EXPECT_EQ(isParked(picture("previous.png")), s.previousParked);
        EXPECT_EQ(isParked(picture("next.png")), s.nextParked);
        // Only an arrow in use has a place to compare; for a parked one it is enough that it is
        // far off.
        if (!s.previousParked) {
            EXPECT_EQ(picture("previous.png")->getPosition(), kPrevious);
        }
        if (!s.nextParked) {
            EXPECT_EQ(picture("next.png")->getPosition(), kNext);
        }
        EXPECT_EQ(clicks(), s.clicks);
        EXPECT_EQ(countLines(hideMoreLine()), 0) << "the pages leave the host's button alone";
        EXPECT_TRUE(sceneLines().empty()) << "the page stays";
    }
}

TEST_F(BunchscreenTest, PagesOneAndThreeAskForTheAdEachTimeTheyAreBuiltPageTwoNever) {
    runScene(selectbunch::scene());
    // Pages 1 and 3 come twice, which tells a request at each building from one made only the
    // first time. The sum is 1 + 0 + 1 + 1 + 1 + 0 = 4.
    const std::vector<int> visits = {1, 2, 3, 1, 3, 2};
    int ads = 0;
    for (int k : visits) {
        SCOPED_TRACE("page " + std::to_string(k));
        ASSERT_EQ(runningClass(), "selectbunch");
        // The selection starts at the first page, so page k is k - 1 taps on its next arrow away.
        // Clearing after these taps leaves only what opening the page records.
        for (int i = 1; i < k; ++i)
            tap(961, 351);
        clearEffects();
        tap(527, 365);
        frames(1);
        ASSERT_EQ(runningClass(), "Bunchscreen" + std::to_string(k));
        EXPECT_TRUE(hasLine(screenViewLine("Mirevale_Bunchscreen" + std::to_string(k))));
        const int expected = k == 2 ? 0 : 1;
        EXPECT_EQ(countLines(adLine()), expected);
        ads += expected;
        // Going back builds the selection anew, which the check at the top of the next round
        // relies on.
        tapAt(kBack);
        frames(1);
    }
    EXPECT_EQ(ads, 4);
}

TEST_F(BunchscreenTest, PictureJOfPageOneStartsLevelJ) {
    for (int j = 1; j <= 10; ++j) {
        SCOPED_TRACE("picture " + std::to_string(j));
        // Four pictures fill a sub-page. Picture 7 gives (7 - 1) / 4 + 1 = 2 and grid index 6 % 4
        // = 2, the lower left place of the second sub-page.
        const int sub = (j - 1) / 4 + 1;
        openOn(1, sub);
        clearEffects();
        tapAt(kGrid[(j - 1) % 4]);
        EXPECT_EQ(clicks(), 1);
        frames(1);
        EXPECT_EQ(runningClass(), "Hidden_level" + std::to_string(j));
    }
}

TEST_F(BunchscreenTest, PictureJOfPagesTwoAndThreeStartsLevelTenKMinusTenPlusJ) {
    for (int k = 2; k <= 3; ++k) {
        for (int j = 1; j <= 10; ++j) {
            const int levelNumber = 10 * (k - 1) + j;
            SCOPED_TRACE("level " + std::to_string(levelNumber));
            openOn(k, (j - 1) / 4 + 1);
            const engine::Vec2 place = kGrid[(j - 1) % 4];
            // Checked before the tap, so that a misplaced picture is reported as such and not as a
            // wrong level. Page 3 with j = 4 must show level_24.png here.
            ASSERT_EQ(pictureAt(page(), place), "level_" + std::to_string(levelNumber) + ".png");
            clearEffects();
            tapAt(place);
            EXPECT_EQ(clicks(), 1);
            frames(1);
            EXPECT_EQ(runningClass(), "Hidden_level" + std::to_string(levelNumber));
            // The whole list is compared, so a second scene change from the same tap would fail
            // too.
            EXPECT_EQ(sceneLines(),
                      (std::vector<std::string>{"scene Hidden_level" + std::to_string(levelNumber)}));
        }
    }
}

// A case where one tap does two things: the arrow's step moves an oversized picture under the
// finger, and the same tap then opens that picture's level.
struct OverlapCase {
    const char* name;
    const char* bigPicture; // covers an arrow once the arrow's step has placed it
    int subPage;
    engine::Vec2 arrow;
    int subPageAfter;
    const char* opens;
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class BunchscreenOverlapTest : public BunchscreenTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(BunchscreenOverlapTest, ArrowStepFirstThenThePlacedPictureStartsItsLevel) {
    const OverlapCase& c = GetParam();
    // Set before the page opens, so that its sprites are built with the large box. Centred at
    // (731, 202), 620 x 320 reaches from x 421 to 1041 and y 42 to 362, which covers the next
    // arrow at (961, 351).
    usePictures({{c.bigPicture, {620, 320}}});
    openOn(1, 1);
    // These taps must not hit the large picture themselves. Picture 7, placed by the first of its
    // two taps, reaches only to x 650, well left of the next arrow.
    for (int i = 1; i < c.subPage; ++i)
        tapAt(kNext);
    frames(1);
    ASSERT_EQ(page()->subPage(), c.subPage);
    clearEffects();

    tapAt(c.arrow);
    // Read before a frame runs, because afterwards the level's scene has replaced the page and
    // page() finds nothing.
    EXPECT_EQ(page()->subPage(), c.subPageAfter);
    EXPECT_EQ(clicks(), 2) << "the arrow's click, then the picture's";
    frames(1);
    EXPECT_EQ(runningClass(), c.opens);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, BunchscreenOverlapTest,
    ::testing::Values(OverlapCase{"NextOntoPicture8", "level_8.png", 1, kNext, 2, "Hidden_level8"},
                      OverlapCase{"NextOntoPicture10", "level_10.png", 2, kNext, 3, "Hidden_level10"},
                      OverlapCase{"PreviousOntoPicture7", "level_7.png", 3, kPrevious, 2, "Hidden_level7"}),
    [](const auto& info) { return std::string(info.param.name); });

// The page decodes ahead the levels it shows; the level entered keeps only its own pictures and its
// overlays', not those of the levels left on the page.
TEST_F(BunchscreenTest, TheLevelEnteredHoldsNoneOfTheOtherLevelsPictures) {
    // The place counts from 1, so sub-page 3, place 1 is level 2 * 4 + 1 = 9.
    struct Entry {
        int subPage, place, level;
    };
    for (const Entry& e : {Entry{1, 2, 2}, Entry{3, 1, 9}}) {
        SCOPED_TRACE("level " + std::to_string(e.level));
        openOn(1, e.subPage);
        tapAt(kGrid[e.place - 1]);
        frames(1);
        ASSERT_EQ(runningClass(), "Hidden_level" + std::to_string(e.level));
        // A set, because a picture named by both the level and an overlay is held once. Only the
        // totals are compared below, not the names.
        std::set<std::string> expected;
        for (const std::string& name : LevelLayer::picturesOf(*levelDataFor(e.level)))
            expected.insert(name);
        for (const auto& pictures :
             {Pausescreen::pictures(), Levelcomplete::pictures(), Gameover::pictures()})
            expected.insert(pictures.begin(), pictures.end());
        engine::TextureCache& cache = engine::Director::instance().getTextureCache();
        EXPECT_EQ(cache.size() + cache.aheadCount(), expected.size());
    }
}

TEST_F(BunchscreenTest, BackButtonClicksToThePageSelectionBackKeyIsSilentToTheMainMenu) {
    struct Case {
        const char* name;
        bool backKey;
        int clicks;
        const char* opens;
    };
    for (const Case& c :
         {Case{"back button", false, 1, "selectbunch"}, Case{"back key", true, 0, "HelloWorld"}}) {
        SCOPED_TRACE(c.name);
        open(2);
        clearEffects();
        // Both ways leave the same page, but they differ in sound and in the scene they open.
        if (c.backKey)
            backKey();
        else
            tapAt(kBack);
        EXPECT_EQ(clicks(), c.clicks);
        frames(1);
        EXPECT_EQ(runningClass(), c.opens);
    }
}

TEST_F(BunchscreenTest, TapOnNothingChangesNothing) {
    open(3);
    clearEffects();
    // A point in the gap between the two columns and the two rows. Log lines are left out of the
    // comparison, so a page may log the touch.
    tap(540, 350);
    frames(1);
    EXPECT_TRUE(noticeableLines().empty());
    EXPECT_EQ(page()->subPage(), 1);
}

} // namespace

namespace {

// Fourteen pictures at the default z-order, in the order of set-up; the background alternates each second.
TEST_F(BunchscreenTest, PicturesInSetUpOrderAndTheBackgroundAnimates) {
    open(3);
    // Children are listed in the order they were added because all share one z-order. Page 3
    // starts at level 10 * 2 + 1 = 21, and the parked pictures count as well: 4 + 10 = 14.
    std::vector<std::string> order = {"choosescreenBg1.jpg", "next.png", "bunchtoback.png", "previous.png"};
    for (int level = 21; level <= 30; ++level)
        order.push_back("level_" + std::to_string(level) + ".png");
    const std::vector<engine::Node*> children = page()->getChildren();
    ASSERT_EQ(children.size(), order.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* sprite = dynamic_cast<engine::Sprite*>(children[i]);
        ASSERT_NE(sprite, nullptr) << i;
        EXPECT_EQ(sprite->getPictureName(), order[i]);
        EXPECT_EQ(sprite->getZOrder(), 0);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), 1);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), 1);
    }
    EXPECT_EQ(children[2]->getPosition(), kBack);
    auto* background = static_cast<engine::Sprite*>(children[0]);
    EXPECT_EQ(background->getPosition(), (engine::Vec2{512, 384}));
    // Both looks fall in the middle of a one-second period, at 1.5 s and 2.5 s, so a frame more or
    // less at the switch doesn't matter.
    seconds(1.5);
    EXPECT_EQ(background->getPictureName(), "choosescreenBg2.jpg");
    seconds(1.0);
    EXPECT_EQ(background->getPictureName(), "choosescreenBg1.jpg");
}

} // namespace
