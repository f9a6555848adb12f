/*
 * Plays taps against a running level and checks what a find, a miss or a tap on a waiting object
 * does to the score, the list icons and the children added for show. Where timing matters, a test
 * steps the clock to the frame at which an animation or refill should have ended. Results are read
 * from score_temp, the score label, the logged effects and the layer's children. Times count from
 * the level's start at 60 frames a second, so checks on two neighbouring frames pin down an exact
 * moment.
 */
#include "engine/particles/ParticleSystem.h"
#include "tests/levels/LevelFixture.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

class LevelFinding : public LevelFixture {
protected:
    // Puts every object far outside the window, each on its own, so that a test places only the ones it
    // needs.
    void clearThePicture() {
        // Object 1 lands at x 3300 and object 20 at x 9000, far past the 1024 by 768 window.
        for (int k = 1; k <= 20; ++k) {
            level()->sceneObject(k)->setPosition(3000.0f + 300.0f * k, 3000);
        }
    }
    void expectLastFindLooksRight(int k, engine::Vec2 at) {
        SCOPED_TRACE("find of object " + std::to_string(k));
        // Bursts and labels from earlier finds may still be children, so the last match in child
        // order is taken as this find's.
        std::vector<engine::Node*> bursts = childrenOf("ParticleSystem");
        ASSERT_FALSE(bursts.empty());
        auto* burst = static_cast<engine::ParticleSystem*>(bursts.back());
        EXPECT_EQ(burst->getFileName(), "hidden_obj_touch_partical.plist");
        EXPECT_EQ(burst->getZOrder(), 25);
        EXPECT_EQ(burst->getPosition(), at);
        std::vector<engine::Label*> plus = labelsReading("+10");
        ASSERT_FALSE(plus.empty());
        EXPECT_EQ(plus.back()->getPosition(), at);
        EXPECT_EQ(plus.back()->getFontName(), "Arial");
        EXPECT_EQ(plus.back()->getFontSize(), 40);
        EXPECT_EQ(plus.back()->getZOrder(), 5);
        EXPECT_EQ(plus.back()->getColor(), (engine::Color3{255, 255, 0}));
    }
};

TEST_F(LevelFinding, FindScoresAndSendsTheObjectToItsIcon) {
    start(1);
    engine::Sprite* object = level()->sceneObject(4);
    // Both positions are read before the find, because the object itself flies from one to the
    // other.
    const engine::Vec2 at = object->getPosition();
    const engine::Vec2 icon = level()->listIcon(4)->getPosition();
    find(4);

    EXPECT_EQ(effectsPlayed("Object Find.mp3"), 1);
    EXPECT_EQ(score_temp, 10);
    EXPECT_EQ(scoreText(), "10");
    expectLastFindLooksRight(4, at);

    // The find happened at frame 0, so the checks fall on frames 30, 120 and 150: grown in place,
    // arrived at the icon, shrunk almost to nothing.
    advanceTo(0.5);
    EXPECT_FLOAT_EQ(object->getScaleX(), 1.7f);
    EXPECT_EQ(object->getPosition(), at);
    advanceTo(2.0);
    EXPECT_EQ(object->getPosition(), icon);
    advanceTo(2.5);
    EXPECT_FLOAT_EQ(object->getScaleX(), 0.0001f);
    EXPECT_FLOAT_EQ(object->getScaleY(), 0.0001f);

    // The "+10" reached the score and faded, and stays a child of the level.
    advanceTo(4.0);
    std::vector<engine::Label*> plus = labelsReading("+10");
    ASSERT_EQ(plus.size(), 1u);
    EXPECT_EQ(plus.front()->getPosition(), (engine::Vec2{86, 30}));
    EXPECT_EQ(plus.front()->getOpacity(), 0);
    EXPECT_EQ(object->getPosition(), icon);
    EXPECT_EQ(childrenOf("ParticleSystem").size(), 1u);
}

// The first box in the order 1, 11, 2, 12, ... that holds the point decides, listed or not.
TEST_F(LevelFinding, FirstBoxInHitOrderTakesTheTap) {
    struct Case {
        const char* name;
        std::vector<int> stacked; // objects placed on the same spot, before the tap
        int foundFirst;           // object found on the spot first (0: none)
        int takenBy;              // object the tap finds (0: none)
        int scoreAfter;
        int findsAfter;
    } cases[] = {
        {"waiting 11 over listed 2", {11, 2}, 0, 0, 0, 0},
        {"listed 2 over waiting 12", {2, 12}, 0, 2, 10, 1},
        {"listed 1 over listed 3", {3, 1}, 0, 1, 10, 1},
        {"waiting 11 alone", {11}, 0, 0, 0, 0},
        {"found 1 in its growth over listed 2", {2}, 1, 0, 10, 1},
    };
    const engine::Vec2 spot{500, 400};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Score and logged effects start afresh so that each row's totals stand alone; from the
        // second row on, start replaces the level still running.
        resetGameState();
        clearEffects();
        start(2);
        clearThePicture();
        if (c.foundFirst) {
            level()->sceneObject(c.foundFirst)->setPosition(spot);
            tapAt(spot);
            // A quarter of a second is inside the half-second growth, so the found object still
            // covers the spot when the second tap comes.
            step(15);
        }
        for (int k : c.stacked) {
            level()->sceneObject(k)->setPosition(spot);
        }
        tapAt(spot);
        EXPECT_EQ(score_temp, c.scoreAfter);
        EXPECT_EQ(scoreText(), std::to_string(c.scoreAfter));
        EXPECT_EQ(effectsPlayed("Object Find.mp3"), c.findsAfter);
        // A tap held by a waiting or already found box finds nothing, yet it is no miss and costs
        // nothing.
        EXPECT_TRUE(labelsReading("-10").empty());
        // Half a second is the full growth, so the object the tap took stands out by a scale above
        // 1.
        step(30);
        for (int k : c.stacked) {
            EXPECT_EQ(level()->sceneObject(k)->getScaleX() > 1, k == c.takenBy) << "object " << k;
        }
    }
}

// One refill serves every find made before it; a find after it gets its own, 2.8 s later.
TEST_F(LevelFinding, RefillComesOnceForFindsMadeBeforeIt) {
    start(1);
    auto shows = [&](int k) { return level()->listIcon(k)->getOpacity(); };
    find(1);
    advanceTo(2.0);
    find(2);
    advanceTo(2.5);
    find(11); // still waiting: nothing, and no cost
    EXPECT_EQ(score_temp, 20);

    // Frame 167 is the last one before 2.8 s (168 frames). The second find, made at frame 120, is
    // only 47 frames old here and still shares the first one's refill.
    step(167 - frameNow());
    for (int k : {1, 2}) {
        EXPECT_EQ(shows(k), 255) << k;
        EXPECT_EQ(shows(k + 10), 0) << k + 10;
    }
    step(1); // 2.8 s after the first find
    for (int k : {1, 2}) {
        EXPECT_EQ(shows(k), 0) << k;
        EXPECT_EQ(shows(k + 10), 255) << k + 10;
    }
    EXPECT_EQ(shows(3), 255);

    advanceTo(3.0);
    find(3);
    find(11); // listed now
    EXPECT_EQ(score_temp, 40);
    // Object 3 was found at frame 180, so its refill falls on frame 180 + 168 = 348; this stops at
    // 347.
    step(180 + 167 - frameNow());
    EXPECT_EQ(shows(3), 255);
    EXPECT_EQ(shows(13), 0);
    EXPECT_EQ(shows(11), 255);
    step(1); // 5.8 s
    EXPECT_EQ(shows(3), 0);
    EXPECT_EQ(shows(13), 255);
    EXPECT_EQ(shows(11), 0); // slot 1 is empty once its second object is found
    EXPECT_EQ(shows(1), 0);
}

TEST_F(LevelFinding, MissCostsTenAtAndAboveTheStripLine) {
    struct Case {
        float y;
        int cost;
    } cases[] = {{20, 0}, {129, 0}, {129.9f, 0}, {130, 10}, {131, 10}, {700, 10}};
    start(3);
    // The running total goes 0, 0, 0, -10, -20, -30, with one more label for each charged miss,
    // since the labels stay on the layer.
    int expected = 0;
    int penalties = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("y " + std::to_string(c.y));
        const engine::Vec2 p = freePoint(c.y);
        tapAt(p);
        expected -= c.cost;
        penalties += c.cost ? 1 : 0;
        EXPECT_EQ(score_temp, expected);
        EXPECT_EQ(scoreText(), std::to_string(expected));
        std::vector<engine::Label*> minus = labelsReading("-10");
        ASSERT_EQ(static_cast<int>(minus.size()), penalties);
        if (c.cost) {
            EXPECT_EQ(minus.back()->getPosition(), p);
            EXPECT_EQ(minus.back()->getFontName(), "Arial");
            EXPECT_EQ(minus.back()->getZOrder(), 5);
        }
    }
    EXPECT_EQ(scoreText(), "-30");
    EXPECT_EQ(effectsPlayed("Object Find.mp3"), 0);

    // Each "-10" flies to the score, fades and stays.
    advanceTo(1.5);
    for (engine::Label* label : labelsReading("-10")) {
        EXPECT_EQ(label->getPosition(), (engine::Vec2{86, 30}));
        EXPECT_EQ(label->getOpacity(), 0);
    }
}

TEST_F(LevelFinding, BeganAndEndedBothLogThePoint) {
    start(3);
    const engine::Vec2 p = freePoint(57);
    tapAt(p);
    char line[64];
    std::snprintf(line, sizeof line, "log --->  X : %3.0f  Y : %3.0f", p.x, p.y);
    EXPECT_EQ(countLines(line), 2);
}

// Only the touch's start acts: sliding onto a listed object and lifting there finds nothing.
TEST_F(LevelFinding, SlidingOntoAnObjectFindsNothing) {
    start(3);
    const engine::Vec2 from = freePoint(600);
    const std::optional<engine::Vec2> onto = clearPointOf(1);
    ASSERT_TRUE(onto);
    touchDown(from.x, from.y);
    EXPECT_EQ(score_temp, -10);
    // Drops the lines of the touch-down and its miss, so that the comparisons below see only the
    // move and the lift.
    clearEffects();
    touchMove(onto->x, onto->y);
    EXPECT_TRUE(allLines().empty());
    touchUp(onto->x, onto->y);
    char line[64];
    std::snprintf(line, sizeof line, "log --->  X : %3.0f  Y : %3.0f", onto->x, onto->y);
    EXPECT_EQ(allLines(), std::vector<std::string>{line});
    EXPECT_EQ(score_temp, -10);
    EXPECT_EQ(scoreText(), "-10");
    // A found object would have grown to 1.7 by now.
    step(30);
    EXPECT_FLOAT_EQ(level()->sceneObject(1)->getScaleX(), 1);
}
