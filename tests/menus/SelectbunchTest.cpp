/*
 * Drives the page selection with taps, slides and the back key, and checks both what stands on the
 * screen and which lines reach the host. A typical test opens the scene, clears the recorded
 * lines, acts, and then steps one frame, because a requested scene takes over with the next frame
 * while clicks are recorded during the tap itself. Pictures that are not in use stay in the scene,
 * parked at far-off points, so a sprite can still be found by its file and its position tells
 * whether it is shown.
 */
#include "menus/selectbunch.h"

#include "tests/menus/ScreenFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr engine::Vec2 kCentre{527, 365};
constexpr engine::Vec2 kNext{961, 351};
constexpr engine::Vec2 kPrevious{64, 351};
constexpr engine::Vec2 kHome{75, 70};

class SelectbunchTest : public ScreenFixture {
protected:
    // Runs a new scene on each call, which lets a loop open the page again after its previous case
    // has left for another screen.
    void open() {
        runScene(selectbunch::scene());
        ASSERT_EQ(runningClass(), "selectbunch");
    }
    selectbunch* page() const { return screenAs<selectbunch>(); }
    // Finds a sprite by the file it shows, parked or not, so the tests judge by position and not
    // by presence.
    engine::Sprite* picture(const std::string& file) const { return spriteShowing(page(), file); }
};

TEST_F(SelectbunchTest, OpensOnPageOneAndTellsTheHost) {
    open();
    EXPECT_TRUE(hasLine(screenViewLine("Mirevale_selectbunch")));
    EXPECT_TRUE(hasLine(mainActivityLine("showMore")));
    EXPECT_TRUE(hasLine(mainActivityLine("mainScreenFalse")));
    EXPECT_EQ(pictureAt(page(), kCentre), "bunch1.png");
    EXPECT_EQ(picture("next.png")->getPosition(), kNext);
    EXPECT_EQ(picture("pausehome.png")->getPosition(), kHome);
    // Parked points lie beyond the range of a 32-bit int and are kept exactly.
    EXPECT_EQ(picture("previous.png")->getPosition(), (engine::Vec2{200000000.0f, 20000000000.0f}));
    EXPECT_EQ(picture("bunch2.png")->getPosition(), (engine::Vec2{200000000.0f, 2000000000.0f}));
    EXPECT_EQ(picture("bunch3.png")->getPosition(), (engine::Vec2{200000000.0f, 2000000000.0f}));
    EXPECT_EQ(clicks(), 0);
}

// One tap and the state expected after it. The rows run in sequence on the same page object, so
// each row starts from the page the row above ended on.
struct ArrowStep {
    engine::Vec2 tap;
    int page;
    const char* centre;
    bool previousParked;
    bool nextParked;
    int clicks; // this tap's
};

TEST_F(SelectbunchTest, ArrowsStepThroughThePagesAndParkedArrowsTakeNoTap) {
    open();
    // The pages after the taps are 1, 2, 3, 3, 2, 1. The first and the fourth tap go past an end,
    // and must leave the page, the pictures and the click count as they were.
    const std::vector<ArrowStep> steps = {
        {kPrevious, 1, "bunch1.png", true, false, 0}, // where the parked previous arrow would stand
        {kNext, 2, "bunch2.png", false, false, 1},     {kNext, 3, "bunch3.png", false, true, 1},
        {kNext, 3, "bunch3.png", false, true, 0}, // where the parked next arrow would stand
        {kPrevious, 2, "bunch2.png", false, false, 1}, {kPrevious, 1, "bunch1.png", true, false, 1},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ArrowStep& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        // Clearing inside the loop makes the click and line counts below belong to this tap alone.
        clearEffects();
        tap(s.tap.x, s.tap.y);
        frames(1);
        EXPECT_EQ(page()->page(), s.page);
        EXPECT_EQ(pictureAt(page(), kCentre), s.centre);
        EXPECT_EQ(isParked(picture("previous.png")), s.previousParked);
        EXPECT_EQ(isParked(picture("next.png")), s.nextParked);
        if (!s.previousParked) {
            EXPECT_EQ(picture("previous.png")->getPosition(), kPrevious);
        }
        if (!s.nextParked) {
            EXPECT_EQ(picture("next.png")->getPosition(), kNext);
        }
        // With three page pictures, two parked ones mean that exactly one stands in view, so an
        // old page left under the new one would be noticed.
        int parkedPages = 0;
        for (const char* file : {"bunch1.png", "bunch2.png", "bunch3.png"})
            parkedPages += isParked(picture(file)) ? 1 : 0;
        EXPECT_EQ(parkedPages, 2);
        EXPECT_EQ(clicks(), s.clicks);
        // The line to the host goes with the click: one for a tap that turns the page, none for a
        // tap on a parked arrow.
        EXPECT_EQ(countLines(hideMoreLine()), s.clicks);
        EXPECT_TRUE(sceneLines().empty()) << "the page selection stays";
    }
}

// `before` leads to the neighbouring page, and `last` is the arrow tap under test.
struct OverlapCase {
    const char* name;
    const char* bigPicture; // so large that it covers an arrow once it stands in the middle
    std::vector<engine::Vec2> before;
    engine::Vec2 last;
    const char* opens;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectbunchOverlapTest : public SelectbunchTest, public ::testing::WithParamInterface<OverlapCase> {};

// One tap does two things here: the arrow turns the page, which puts the large picture under the
// same point, and the picture then takes that tap as well.
TEST_P(SelectbunchOverlapTest, ArrowStepFirstThenThePlacedPictureOpensItsPage) {
    const OverlapCase& c = GetParam();
    // Centred on x 527, a width of 1000 reaches from 27 to 1027, which takes in both arrows at 64
    // and 961. The size has to be set before the scene loads its pictures.
    usePictures({{c.bigPicture, {1000, 400}}});
    open();
    for (engine::Vec2 p : c.before)
        tap(p.x, p.y);
    frames(1);
    // The taps in `before` use the small pictures of the other pages, so they must not have opened
    // anything yet.
    ASSERT_EQ(runningClass(), "selectbunch");
    clearEffects();

    tap(c.last.x, c.last.y);
    // Counted before any frame is stepped: both clicks fall within the tap, not one now and one
    // later.
    EXPECT_EQ(clicks(), 2) << "the arrow's click, then the picture's";
    EXPECT_EQ(countLines(hideMoreLine()), 2);
    frames(1);
    EXPECT_EQ(runningClass(), c.opens);
}

// PreviousOntoPage1, for example, goes from page 1 to page 2 with the ordinary bunch2.png, then
// taps the previous arrow, and the wide bunch1.png lands over it.
INSTANTIATE_TEST_SUITE_P(
    Pages, SelectbunchOverlapTest,
    ::testing::Values(OverlapCase{"NextOntoPage2", "bunch2.png", {}, kNext, "Bunchscreen2"},
                      OverlapCase{"NextOntoPage3", "bunch3.png", {kNext}, kNext, "Bunchscreen3"},
                      OverlapCase{"PreviousOntoPage1", "bunch1.png", {kNext}, kPrevious, "Bunchscreen1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectbunchTest, PagePicturesOpenTheirPages) {
    struct Case {
        int nexts;
        const char* opens;
    };
    for (const Case& c : {Case{0, "Bunchscreen1"}, Case{1, "Bunchscreen2"}, Case{2, "Bunchscreen3"}}) {
        SCOPED_TRACE(c.opens);
        open();
        for (int i = 0; i < c.nexts; ++i)
            tap(kNext.x, kNext.y);
        // Drops the clicks of the arrow taps, so that exactly one click remains to be counted for
        // the picture.
        clearEffects();
        tap(kCentre.x, kCentre.y);
        EXPECT_EQ(clicks(), 1);
        EXPECT_EQ(countLines(hideMoreLine()), 1);
        frames(1);
        EXPECT_EQ(runningClass(), c.opens);
    }
}

TEST_F(SelectbunchTest, HomeButtonClicksAndBackKeyIsSilentBothToTheMainMenu) {
    struct Case {
        const char* name;
        bool backKey;
        int clicks;
    };
    // Both ways lead to the same scene; they differ in the click, one for the button and none for
    // the key.
    for (const Case& c : {Case{"home button", false, 1}, Case{"back key", true, 0}}) {
        SCOPED_TRACE(c.name);
        open();
        clearEffects();
        if (c.backKey)
            backKey();
        else
            tap(kHome.x, kHome.y);
        EXPECT_EQ(clicks(), c.clicks);
        EXPECT_EQ(countLines(hideMoreLine()), 0);
        frames(1);
        EXPECT_EQ(runningClass(), "HelloWorld");
    }
}

TEST_F(SelectbunchTest, TapOnNothingChangesNothing) {
    open();
    clearEffects();
    tap(900, 700);
    frames(1);
    // The position log checked below is not among the noticeable lines, so this list can be empty
    // although the tap was logged.
    EXPECT_TRUE(noticeableLines().empty());
    EXPECT_EQ(page()->page(), 1);
    EXPECT_TRUE(hasLine("log --->  X : 900  Y : 700"));
}

} // namespace

namespace {

// Seven pictures at the default z-order, in the order of set-up; the background alternates each second.
TEST_F(SelectbunchTest, PicturesInSetUpOrderAndTheBackgroundAnimates) {
    open();
    const char* order[] = {"Bunchbg1.jpg", "next.png",   "pausehome.png", "previous.png",
                           "bunch1.png",   "bunch2.png", "bunch3.png"};
    const std::vector<engine::Node*> children = page()->getChildren();
    // Stops the test on a wrong count, since the loop below indexes `order` by child number.
    ASSERT_EQ(children.size(), 7u);
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* sprite = dynamic_cast<engine::Sprite*>(children[i]);
        ASSERT_NE(sprite, nullptr) << i;
        EXPECT_EQ(sprite->getPictureName(), order[i]);
        // With equal z-orders the order of adding decides what covers what, which is why the
        // background has to come first.
        EXPECT_EQ(sprite->getZOrder(), 0);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), 1);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), 1);
    }
    auto* background = static_cast<engine::Sprite*>(children[0]);
    EXPECT_EQ(background->getPosition(), (engine::Vec2{512, 384}));
    // Samples at 1.5 s and 2.5 s, halfway between the changes, so a frame of rounding cannot tip
    // the result.
    seconds(1.5);
    EXPECT_EQ(background->getPictureName(), "Bunchbg2.jpg");
    seconds(1.0);
    EXPECT_EQ(background->getPictureName(), "Bunchbg1.jpg");
}

// Only the touch's start acts: sliding onto the next arrow turns no page.
TEST_F(SelectbunchTest, SlidingOntoAnArrowTurnsNothing) {
    open();
    clearEffects();
    // The touch begins on an empty spot and both moves and ends on the arrow, so neither of the
    // later events may count as a tap.
    touchDown(900, 700);
    touchMove(kNext.x, kNext.y);
    touchUp(kNext.x, kNext.y);
    frames(1);
    EXPECT_TRUE(noticeableLines().empty());
    EXPECT_EQ(page()->page(), 1);
    EXPECT_EQ(pictureAt(page(), kCentre), "bunch1.png");
}

} // namespace
