#include "tests/levels/LevelFixture.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Plays taps at one point of a level's picture and tells a find of one object from a tap that does
// nothing (no find, no cost).
class CloseObjects : public LevelFixture {
protected:
    // Whether a box of an object tested before object k holds the point, object `besides` aside.
    bool heldBefore(int k, engine::Vec2 p, int besides = 0) const {
        for (int earlier : kHitOrder) {
            if (earlier == k) {
                return false;
            }
            if (earlier != besides && level()->sceneObject(earlier)->boundingBox().containsPoint(p)) {
                return true;
            }
        }
        return false;
    }
    // A window point that the boxes of a and b both hold, with no other box before b in the hit order.
    std::optional<engine::Vec2> sharedPoint(int a, int b) const {
        const engine::Rect boxA = level()->sceneObject(a)->boundingBox();
        const engine::Rect boxB = level()->sceneObject(b)->boundingBox();
        const float minX = std::max({boxA.minX(), boxB.minX(), 0.0f});
        const float maxX = std::min({boxA.maxX(), boxB.maxX(), 1024.0f});
        const float minY = std::max({boxA.minY(), boxB.minY(), 0.0f});
        const float maxY = std::min({boxA.maxY(), boxB.maxY(), 768.0f});
        for (float y = std::ceil(minY); y <= maxY; y += 1) {
            for (float x = std::ceil(minX); x <= maxX; x += 1) {
                const engine::Vec2 p{x, y};
                if (!onButton(p) && !heldBefore(b, p, a)) {
                    return p;
                }
            }
        }
        return std::nullopt;
    }

    void expectTapFinds(engine::Vec2 p, int k, const std::string& when) {
        SCOPED_TRACE(when);
        const int before = score_temp;
        const int finds = effectsPlayed("Object Find.mp3");
        tapAt(p);
        EXPECT_EQ(score_temp, before + 10);
        EXPECT_EQ(effectsPlayed("Object Find.mp3"), finds + 1);
        EXPECT_EQ(level()->sceneObject(k)->getNumberOfRunningActions(), 1u) << "object " << k << " is found";
    }
    void expectTapDoesNothing(engine::Vec2 p, const std::string& when) {
        SCOPED_TRACE(when);
        const int before = score_temp;
        const int finds = effectsPlayed("Object Find.mp3");
        tapAt(p);
        EXPECT_EQ(score_temp, before);
        EXPECT_EQ(effectsPlayed("Object Find.mp3"), finds);
        EXPECT_TRUE(labelsReading("-10").empty());
    }
    // Object k + 10 comes on the list: object k found elsewhere (unless it is already), then the refill.
    void listSecond(int k, bool firstFoundAlready) {
        if (!firstFoundAlready) {
            find(k - 10);
        }
        step(169);
    }
    // Steps until object k's flight has carried its box off the point.
    void waitUntilGoneFrom(int k, engine::Vec2 p) {
        for (int i = 0; i < 130 && level()->sceneObject(k)->boundingBox().containsPoint(p); ++i) {
            step(1);
        }
        ASSERT_FALSE(level()->sceneObject(k)->boundingBox().containsPoint(p));
    }
};

struct PairCase {
    int level;
    int first;  // tested first in the hit order
    int second; // its close neighbour
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << "level " << c.level << " objects " << c.first << " and " << c.second;
}

class CloseObjectPair : public CloseObjects, public ::testing::WithParamInterface<PairCase> {};

// Where two boxes overlap, the object tested first decides, listed or not; the other one is reached
// only once the first one's picture has flown off.
TEST_P(CloseObjectPair, FirstInTheHitOrderDecidesUntilItHasFlownOff) {
    const PairCase& c = GetParam();
    start(c.level);
    const std::optional<engine::Vec2> p = sharedPoint(c.first, c.second);
    ASSERT_TRUE(p) << "the two boxes share no point that reaches them";

    if (c.first > 10) {
        expectTapDoesNothing(*p, "first object not listed yet");
        listSecond(c.first, false);
    }
    expectTapFinds(*p, c.first, "first object listed");
    expectTapDoesNothing(*p, "first object found, its picture still there");

    waitUntilGoneFrom(c.first, *p);
    // A second object of slot k + 10 waits for the refill after object k's find, which is still to come
    // when k is the first object.
    if (c.second > 10) {
        expectTapDoesNothing(*p, "second object not listed yet");
        listSecond(c.second, c.second - 10 == c.first);
    }
    expectTapFinds(*p, c.second, "second object listed");
}

INSTANTIATE_TEST_SUITE_P(Pages2And3, CloseObjectPair,
                         ::testing::Values(PairCase{12, 5, 16}, PairCase{16, 13, 15}, PairCase{17, 4, 18},
                                           PairCase{18, 7, 17}, PairCase{20, 12, 3}, PairCase{20, 3, 4},
                                           PairCase{21, 2, 19}, PairCase{22, 18, 20}, PairCase{23, 2, 18},
                                           PairCase{24, 5, 10}, PairCase{25, 4, 17}, PairCase{26, 11, 2},
                                           PairCase{27, 4, 6}, PairCase{28, 15, 9}, PairCase{29, 15, 10},
                                           PairCase{29, 1, 17}),
                         [](const ::testing::TestParamInfo<PairCase>& info) {
                             return "Level" + std::to_string(info.param.level) + "Objects" +
                                    std::to_string(info.param.first) + "And" +
                                    std::to_string(info.param.second);
                         });

struct PointCase {
    const char* name;
    int level;
    int object;
    engine::Vec2 tap; // inside the object's box, held by no box tested before it
};

void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.name;
}

class ObjectAtAPoint : public CloseObjects, public ::testing::WithParamInterface<PointCase> {};

// A tap whose first box is an object's finds it only while it is listed; before that it neither finds
// nor costs, near the edge of the window and below the strip's line alike.
TEST_P(ObjectAtAPoint, TapFindsOnlyWhileListed) {
    const PointCase& c = GetParam();
    start(c.level);
    ASSERT_TRUE(level()->sceneObject(c.object)->boundingBox().containsPoint(c.tap));
    ASSERT_FALSE(heldBefore(c.object, c.tap)) << "the case's point is decided by another object";

    if (c.object > 10) {
        expectTapDoesNothing(c.tap, "not listed yet");
        listSecond(c.object, false);
    }
    expectTapFinds(c.tap, c.object, "listed");
}

INSTANTIATE_TEST_SUITE_P(Pages2And3, ObjectAtAPoint,
                         ::testing::Values(PointCase{"Level16Object11AtTheLeftEdge", 16, 11, {14, 299}},
                                           PointCase{"Level16Object11OnTheEdgeItself", 16, 11, {0, 299}},
                                           PointCase{"Level14Object13HalfOutside", 14, 13, {0, 559}},
                                           PointCase{"Level19Object5AtTheRightEdge", 19, 5, {1024, 631}},
                                           PointCase{"Level30Object11", 30, 11, {419, 171}},
                                           PointCase{"Level28Object17BelowTheStripLine", 28, 17, {94, 129}},
                                           PointCase{"Level28Object1BelowTheStripLine", 28, 1, {653, 129}}),
                         [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.name; });

} // namespace
