/*
 * Compares the level table with expected values, without running an engine or a scene.
 * levelDataFor is asked for numbers inside and outside 1 to 30, and its records are checked first
 * for rules that hold across all thirty, then for selected upper pictures and objects. The two
 * tables of cases repeat the expected values by hand, so a deliberate change to a listed record
 * has to be made here as well.
 */
#include "levels/LevelData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(LevelRecords, NoRecordOutsideLevelsOneToThirty) {
    for (int number : {-1, 0, 31, 100}) {
        EXPECT_EQ(levelDataFor(number), nullptr) << "level " << number;
    }
}

TEST(LevelRecords, EveryRecordIsCompleteAndNumbered) {
    for (int number = 1; number <= 30; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        const LevelData* data = levelDataFor(number);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->number, number);
        EXPECT_EQ(std::string(data->background), "level_bg" + std::to_string(number) + ".jpg");
        // The two ways of saying that a level has no upper picture must agree: Absent goes with an
        // empty name, Centred and Parked with a name.
        EXPECT_EQ(data->upperPlacement == UpperPlacement::Absent, std::string(data->upperPicture).empty());
        for (const LevelObject& object : data->objects) {
            // Null has to be ruled out first, since building a std::string from a null pointer is
            // undefined.
            ASSERT_NE(object.picture, nullptr);
            EXPECT_FALSE(std::string(object.picture).empty());
        }
    }
}

TEST(LevelRecords, LastOfPageIsEveryTenthLevel) {
    // Runs past both ends of the table: 0 is a multiple of ten and yet not the last of a page.
    for (int number = -1; number <= 31; ++number) {
        bool expected = number == 10 || number == 20 || number == 30;
        EXPECT_EQ(isLastOfPage(number), expected) << "level " << number;
    }
}

// One expected upper picture. parkedX and parkedY are compared for Parked rows only; the zeros in
// the other rows are fillers.
struct UpperCase {
    int level;
    const char* picture;
    UpperPlacement placement;
    float parkedX, parkedY;
};

// Picture and placement vary separately: Upper_Level2.png is centred in level 2 but parked in
// levels 5 and 12, so neither can be derived from the other.
TEST(LevelRecords, UpperPictureAndPlacement) {
    const UpperCase cases[] = {
        {1, "Uper_Level.png", UpperPlacement::Centred, 0, 0},
        {2, "Upper_Level2.png", UpperPlacement::Centred, 0, 0},
        {5, "Upper_Level2.png", UpperPlacement::Parked, 2000000000.0f, 200000000.0f},
        {8, "Frame.png", UpperPlacement::Parked, 200000000.0f, 20000000.0f},
        {10, "Upper_Level10.png", UpperPlacement::Centred, 0, 0},
        {11, "Upper_Level11.png", UpperPlacement::Centred, 0, 0},
        {12, "Upper_Level2.png", UpperPlacement::Parked, 2e8f, 2e8f},
        {13, "Uper_Level.png", UpperPlacement::Parked, 2e8f, 2e9f},
        {14, "Upper_Level4.png", UpperPlacement::Parked, 2e8f, 2e8f},
        {15, "Upper_Level4.png", UpperPlacement::Parked, 2e11f, 2e11f}, // beyond the int range
        {16, "Upper_Level4.png", UpperPlacement::Parked, 2e9f, 2e8f},
        {17, "Upper_Level4.png", UpperPlacement::Parked, 2e9f, 2e10f},
        {18, "Upper_Level4.png", UpperPlacement::Parked, 2e8f, 2e8f},
        {19, "Upper_Level4.png", UpperPlacement::Parked, 2e10f, 2e10f},
        {20, "Upper_Level4.png", UpperPlacement::Parked, 2e10f, 2e11f},
        {21, "", UpperPlacement::Absent, 0, 0},
        {30, "", UpperPlacement::Absent, 0, 0},
    };
    for (const UpperCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const LevelData& data = *levelDataFor(c.level);
        EXPECT_STREQ(data.upperPicture, c.picture);
        EXPECT_EQ(data.upperPlacement, c.placement);
        if (c.placement == UpperPlacement::Parked) {
            // Compared exactly, with no tolerance, so even a parked coordinate as large as 2e11
            // has to match the literal in the table.
            EXPECT_EQ(data.upperParkedX, c.parkedX);
            EXPECT_EQ(data.upperParkedY, c.parkedY);
        }
    }
}

struct ObjectCase {
    int level;
    int object; // 1-based, as the level lists them
    const char* picture;
    float sceneX, sceneY, listX;
    // Empty means the record gives no factor, which is not the same as holding 1, although the
    // scene draws such an icon at scale 1.
    std::optional<float> iconFactor;
};

// A picture name cannot be worked out from level and object: level 8's object 20 uses a level2
// picture, and level 12's object 1 a level13 one. List positions vary too, as with 385 and 390 for
// objects 1 and 11 of level 6.
TEST(LevelRecords, DistinctiveObjects) {
    const ObjectCase cases[] = {
        {1, 1, "Level1_Objects1  (1).png", 83, 588, 390, std::nullopt},
        {1, 20, "Level1_Objects1  (20).png", 185, 183, 982, std::nullopt},
        {1, 12, "Level1_Objects1  (12).png", 931, 148, 453, 0.5f},
        {2, 10, "level2_object(10).png", 173, 677, 982, 0.5f},
        {3, 5, "level3_object(5).png", 1005, 648, 650, 0.9f},
        {4, 20, "level4_object(20).png", 227, 681, 982, std::nullopt},
        {5, 6, "level5_object(6).png", 28, 539, 725, 0.9f},
        {6, 1, "level6_object(1).png", 386, 604, 385, std::nullopt},
        {6, 11, "level6_object(11).png", 564, 461, 390, std::nullopt},
        {7, 2, "level7_object(2).png", 161, 648, 453, 0.8f},
        {8, 19, "level8_object(19).png", 230, 584, 917, 0.9f},
        {8, 20, "level2_object(20).png", 740, 560, 982, std::nullopt},
        {9, 13, "level9_object(13).png", 849, 531, 520, std::nullopt},
        {9, 14, "level9_object(14).png", 43, 552, 605, 0.6f},
        {10, 11, "level10_object(11).png", 1001, 265, 390, std::nullopt},
        {10, 20, "level10_object(20).png", 485, 646, 982, 0.6f},
        {11, 16, "level11_object(16).png", 32, 181, 725, 0.5f},
        {12, 1, "level13_object(1).png", 624, 357, 390, std::nullopt},
        {12, 16, "level13_object(16).png", 462, 436, 725, 0.7f},
        {13, 2, "level2_object(2).png", 228, 416, 453, std::nullopt},
        {13, 17, "level12_object(17).png", 29, 533, 790, 0.9f},
        {14, 13, "level14_object(13).png", 2, 559, 512, 0.5f},
        {14, 15, "level4_object(15).png", 426, 600, 650, std::nullopt},
        {15, 8, "level15_object(8).png", 993, 483, 852, 0.9f},
        {16, 11, "level16_object(11).png", 14, 299, 390, std::nullopt},
        {17, 18, "level17_object(18).png", 263, 330, 852, std::nullopt},
        {18, 17, "level18_object(17).png", 487, 250, 790, 0.7f},
        {19, 5, "level19_object(5).png", 1003, 631, 650, 0.9f},
        {19, 20, "level9_object(20).png", 948, 227, 982, 0.5f},
        {20, 18, "level20_object(18).png", 15, 304, 852, 0.9f},
        {21, 4, "level21_object(4).png", 884, 164, 590, 0.6f},
        {25, 19, "level4_object(19).png", 455, 460, 917, std::nullopt},
        {25, 20, "level4_object(20).png", 365, 546, 982, std::nullopt},
        {28, 17, "level28_object(17).png", 94, 141, 790, 0.9f},
        {30, 7, "level30_object(7).png", 38, 243, 790, 0.5f},
    };
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " object " + std::to_string(c.object));
        // Objects are numbered from 1 and stored from 0, so object 20 is index 19; at throws on an
        // index outside the list.
        const LevelObject& object = levelDataFor(c.level)->objects.at(c.object - 1);
        EXPECT_STREQ(object.picture, c.picture);
        EXPECT_EQ(object.sceneX, c.sceneX);
        EXPECT_EQ(object.sceneY, c.sceneY);
        EXPECT_EQ(object.listX, c.listX);
        EXPECT_EQ(object.iconFactor, c.iconFactor);
    }
}
