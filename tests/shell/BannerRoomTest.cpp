/*
 * Checks how a banner report, passed as text to BannerRoom::ScaleMyView, squeezes the running
 * scene vertically and how the resulting ratio reaches later scenes. The tests share two stored
 * settings: Scale_Ratio holds the last squeeze, and Ad_Gravity_Bottom picks the edge that stays
 * fixed and whether the ratio keeps its sign. They advance the engine by frames or seconds, then
 * compare recorded effect lines with the scene's scale and anchor. Launching writes both settings,
 * so a test that starts the game has to change the gravity afterwards.
 */
#include "tests/support/game/GameFixture.h"

#include "engine/actions/ScaleTo.h"
#include "engine/base/Effects.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "shell/BannerRoom.h"
#include "shell/GameState.h"
#include "shell/SceneFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <string>
#include <vector>

namespace {

// A scene as the screens build it, with one plain layer.
std::unique_ptr<engine::Scene> anchoredSceneWithLayer() {
    // The anchor is taken from Ad_Gravity_Bottom while the scene is being made, so a later change
    // of the setting does not reach a scene built here until a report re-anchors it.
    auto scene = makeAnchoredScene();
    scene->addChild(std::make_unique<engine::Layer>());
    return scene;
}

class BannerRoomTest : public GameFixture {
protected:
    // Launches and runs one frame, so the splash scene is up and Scale_Ratio is stored as 1, then
    // drops the launch's own lines so that expectations start with the first report.
    void startGame() {
        launchApp();
        frames(1);
        clearEffects();
    }
    // Puts all set lines before all flush lines, whatever order they were recorded in, so a
    // comparison with this result does not prove that the flush came after the set.
    std::vector<std::string> storeLines() const {
        std::vector<std::string> result = lines(engine::EffectKind::StoreSet);
        for (const std::string& line : lines(engine::EffectKind::StoreFlush))
            result.push_back(line);
        return result;
    }
};

// One report with its expected effects. The expected ratio is worked out from percent, so percent
// has to be the number after parsing and saturation, not the digits in the text.
struct ReportCase {
    const char* report;
    int percent; // what atoi makes of it
    bool gravityBottom;
    // Full log in order. Top gravity adds the "Scale :e" line, and a report that changes the
    // stored ratio logs the "Scale :" line twice instead of once.
    std::vector<std::string> logs;
    const char* storedText; // nullptr: nothing stored, nothing moves
};

class BannerReportTest : public BannerRoomTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(BannerReportTest, ReportSqueezesRunningSceneAndStoresIt) {
    const ReportCase& c = GetParam();
    startGame();
    // Has to follow the launch, which stores false under this key. The clearEffects below then
    // drops the line that this write records.
    if (c.gravityBottom)
        engine::Store::instance().setBool("Ad_Gravity_Bottom", true);
    clearEffects();
    // A top banner takes the absolute value: the same squeeze for every report from -1 up.
    const float squeeze = c.gravityBottom ? bannerSqueeze(c.percent) : std::fabs(bannerSqueeze(c.percent));

    BannerRoom::ScaleMyView(c.report);

    EXPECT_EQ(lines(engine::EffectKind::Log), c.logs);
    // Both sides are floats, so the saturated 2147483647 is compared as 2147483648 and still
    // matches.
    EXPECT_EQ(ScalePixels, static_cast<float>(c.percent));
    EXPECT_EQ(running()->getAnchorPoint(), (engine::Vec2{0.5f, c.gravityBottom ? 1.0f : 0.0f}));
    // A report of 99 gives a ratio of 1, which the launch already stored, so there is neither a
    // write nor an action. The forty frames show that nothing starts late either.
    if (!c.storedText) {
        EXPECT_EQ(storeLines(), std::vector<std::string>{});
        EXPECT_EQ(running()->getNumberOfRunningActions(), 0u);
        frames(40);
        EXPECT_EQ(running()->getScaleY(), 1.0f);
        return;
    }
    EXPECT_EQ(storeLines(), (std::vector<std::string>{std::string("store set Scale_Ratio ") + c.storedText,
                                                      "store flush"}));
    // The ratio in memory is exact, while the recorded line above shows at most six significant
    // digits.
    EXPECT_EQ(engine::Store::instance().getFloat("Scale_Ratio"), squeeze);
    EXPECT_EQ(running()->getScaleY(), 1.0f); // the action steps from the next frame on
    seconds(0.25);
    // Halfway only strict bounds are checked, which leaves the exact course of the movement open.
    // Distances from 1 are compared because the target can lie above 1 (1.01) or below zero
    // (-0.49).
    float halfway = running()->getScaleY();
    EXPECT_GT(std::abs(halfway - 1.0f), 0.0f);
    EXPECT_LT(std::abs(halfway - 1.0f), std::abs(squeeze - 1.0f));
    seconds(0.25);
    EXPECT_EQ(running()->getScaleY(), squeeze);
    EXPECT_EQ(running()->getScaleX(), 1.0f);
}

// The ratio follows (percent + 1) / 100: 90 gives 0.91, 99 gives 1, and -50 gives -0.49, which top
// gravity turns into 0.49. For -1 the float arithmetic leaves 2.23517e-10 instead of zero, and
// that is what gets stored. " 42px" counts as 42 and "abc" as 0.
INSTANTIATE_TEST_SUITE_P(
    Reports, BannerReportTest,
    ::testing::Values(
        ReportCase{"99",
                   99,
                   false,
                   {"log Scale :e 99.000000", "log Scale : 1.000000", "log 99 View Scale"},
                   nullptr},
        ReportCase{
            "100",
            100,
            false,
            {"log Scale :e 100.000000", "log Scale : 1.010000", "log Scale : 1.010000", "log 100 View Scale"},
            "1.01"},
        ReportCase{
            "90",
            90,
            false,
            {"log Scale :e 90.000000", "log Scale : 0.910000", "log Scale : 0.910000", "log 90 View Scale"},
            "0.91"},
        ReportCase{
            "90", 90, true, {"log Scale : 0.910000", "log Scale : 0.910000", "log 90 View Scale"}, "0.91"},
        ReportCase{
            "abc",
            0,
            false,
            {"log Scale :e 0.000000", "log Scale : 0.010000", "log Scale : 0.010000", "log 0 View Scale"},
            "0.01"},
        ReportCase{
            " 42px",
            42,
            false,
            {"log Scale :e 42.000000", "log Scale : 0.430000", "log Scale : 0.430000", "log 42 View Scale"},
            "0.43"},
        ReportCase{
            "-1",
            -1,
            false,
            {"log Scale :e -1.000000", "log Scale : 0.000000", "log Scale : 0.000000", "log -1 View Scale"},
            "2.23517e-10"},
        ReportCase{
            "-50",
            -50,
            false,
            {"log Scale :e -50.000000", "log Scale : 0.490000", "log Scale : 0.490000", "log -50 View Scale"},
            "0.49"},
        // Beyond the int range the number saturates (a plain atoi would wrap this one round to 90).
        ReportCase{"4294967386",
                   std::numeric_limits<int>::max(),
                   false,
                   {"log Scale :e 2147483648.000000", "log Scale : 21474836.000000",
                    "log Scale : 21474836.000000", "log 2147483647 View Scale"},
                   "2.14748e+07"},
        ReportCase{"-50",
                   -50,
                   true,
                   {"log Scale : -0.490000", "log Scale : -0.490000", "log -50 View Scale"},
                   "-0.49"}));

// The first report stores 0.81 and its squeeze is finished after 0.6 seconds. The second finds the
// same ratio stored, so it writes nothing and starts no action, but it still puts the anchor back.
TEST_F(BannerRoomTest, SecondEqualReportOnlyReanchorsAndLogs) {
    startGame();
    BannerRoom::ScaleMyView("80");
    seconds(0.6);
    ASSERT_EQ(running()->getScaleY(), bannerSqueeze(80));
    // Moves the anchor off the edge by hand, so that the check below can tell a restored anchor
    // from one that was never touched.
    running()->setAnchorPoint({0.5f, 0.5f});
    clearEffects();

    BannerRoom::ScaleMyView("80");

    EXPECT_EQ(allLines(), (std::vector<std::string>{"log Scale :e 80.000000", "log Scale : 0.810000",
                                                    "log 80 View Scale"}));
    EXPECT_EQ(running()->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(running()->getNumberOfRunningActions(), 0u);
}

TEST_F(BannerRoomTest, EveryLaterSceneStartsWithStoredSqueeze) {
    startGame();
    BannerRoom::ScaleMyView("90");
    seconds(0.6);

    runScene(anchoredSceneWithLayer());
    EXPECT_EQ(running()->getScaleY(), bannerSqueeze(90));
    EXPECT_EQ(running()->getScaleX(), 1.0f);
}

// The outgoing scene is caught between 1 and 0.91. The switch must stop its squeeze and put its
// vertical scale back to 1, leave its other properties alone, and give the incoming scene the full
// 0.91 at once.
TEST_F(BannerRoomTest, SceneReplacedMidSqueezeIsResetAndIncomingTakesStoredSqueeze) {
    auto first = anchoredSceneWithLayer();
    engine::Node* child = first->getChildren().front();
    // A long action on the child shows that the switch stops only the scene's own actions and not
    // those further down the tree.
    child->runAction(engine::ScaleTo::create(5.0f, 2.0f));
    runScene(std::move(first));
    BannerRoom::ScaleMyView("90");
    seconds(0.25);
    engine::Scene* outgoing = running();
    ASSERT_GT(outgoing->getScaleY(), bannerSqueeze(90));
    ASSERT_LT(outgoing->getScaleY(), 1.0f);
    // Values that differ from the defaults, so a reset reaching beyond the vertical scale would
    // show.
    outgoing->setScaleX(0.75f);
    outgoing->setPosition(3, 4);

    auto next = anchoredSceneWithLayer();
    // Taken before the move, which leaves next empty. The pointers outgoing and child are only
    // read until the frame below, in which the old scene goes away.
    engine::Scene* incoming = next.get();
    engine::Director::instance().replaceScene(std::move(next));

    // The switch rule runs as soon as the next scene is recorded, before the outgoing one is dropped.
    EXPECT_EQ(outgoing->getScaleY(), 1.0f);
    EXPECT_EQ(outgoing->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(outgoing->getScaleX(), 0.75f);
    EXPECT_EQ(outgoing->getPosition(), (engine::Vec2{3, 4}));
    EXPECT_EQ(outgoing->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(incoming->getScaleY(), bannerSqueeze(90));
    frames(1);
    EXPECT_EQ(running(), incoming);
    // Another half second would reveal a squeeze action still running on the new scene.
    seconds(0.5);
    EXPECT_EQ(incoming->getScaleY(), bannerSqueeze(90));
}

// Expected world heights of a full-size layer's edges after a report of 80, which gives a ratio of
// 0.81.
struct EdgeCase {
    bool gravityBottom;
    float fixedY; // the edge that stays in place, in world coordinates
    float movedY; // where the opposite edge ends up
};

class BannerEdgeTest : public BannerRoomTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(BannerEdgeTest, SqueezeKeepsEdgeAwayFromBanner) {
    const EdgeCase& c = GetParam();
    startGame();
    // Stored before the scene is built, so that its anchor already lies on the edge that has to
    // stay.
    engine::Store::instance().setBool("Ad_Gravity_Bottom", c.gravityBottom);
    runScene(anchoredSceneWithLayer());
    engine::Node* layer = running()->getChildren().front();

    BannerRoom::ScaleMyView("80");
    seconds(0.6);

    // Reads the layer's local bottom (0) and top (768) as world heights. At 0.81 with the top
    // fixed, the bottom rises to 768 - 622.08 = 145.92, which is 768 * 0.19.
    float bottom = layer->convertToWorldSpace({512, 0}).y;
    float top = layer->convertToWorldSpace({512, 768}).y;
    EXPECT_FLOAT_EQ(c.gravityBottom ? top : bottom, c.fixedY);
    EXPECT_FLOAT_EQ(c.gravityBottom ? bottom : top, c.movedY);
}

INSTANTIATE_TEST_SUITE_P(Gravity, BannerEdgeTest,
                         ::testing::Values(EdgeCase{true, 768.0f, 768.0f * 0.19f},
                                           EdgeCase{false, 0.0f, 768.0f * 0.81f}));

// Without a stored setting the anchor is the bottom edge. The position stays at the origin and the
// scale at 1 whichever edge is chosen.
TEST_F(BannerRoomTest, SceneAnchorFollowsGravitySetting) {
    EXPECT_EQ(makeAnchoredScene()->getAnchorPoint(), (engine::Vec2{0.5f, 0.0f}));
    engine::Store::instance().setBool("Ad_Gravity_Bottom", true);
    auto scene = makeAnchoredScene();
    EXPECT_EQ(scene->getAnchorPoint(), (engine::Vec2{0.5f, 1.0f}));
    EXPECT_EQ(scene->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(scene->getScaleY(), 1.0f);
}

} // namespace
