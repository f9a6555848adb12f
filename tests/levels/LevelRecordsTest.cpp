#include "levels/LevelData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(LevelRecords, NoRecordOutsideBuiltLevels) {
    for (int number : {-1, 0, 11, 31}) {
        EXPECT_EQ(levelDataFor(number), nullptr) << "level " << number;
    }
}

TEST(LevelRecords, EveryBuiltRecordIsCompleteAndNumbered) {
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        const LevelData* data = levelDataFor(number);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->number, number);
        EXPECT_EQ(std::string(data->background), "level_bg" + std::to_string(number) + ".jpg");
        EXPECT_EQ(data->upperPlacement == UpperPlacement::Absent, std::string(data->upperPicture).empty());
        for (const LevelObject& object : data->objects) {
            ASSERT_NE(object.picture, nullptr);
            EXPECT_FALSE(std::string(object.picture).empty());
        }
    }
}

TEST(LevelRecords, LastOfPageIsEveryTenthLevel) {
    for (int number = -1; number <= 31; ++number) {
        bool expected = number == 10 || number == 20 || number == 30;
        EXPECT_EQ(isLastOfPage(number), expected) << "level " << number;
    }
}

struct UpperCase {
    int level;
    const char* picture;
    UpperPlacement placement;
    float parkedX, parkedY;
};

TEST(LevelRecords, UpperPictureAndPlacement) {
    const UpperCase cases[] = {
        {1, "Uper_Level.png", UpperPlacement::Centred, 0, 0},
        {2, "Upper_Level2.png", UpperPlacement::Centred, 0, 0},
        {5, "Upper_Level2.png", UpperPlacement::Parked, 2000000000.0f, 200000000.0f},
        {8, "Frame.png", UpperPlacement::Parked, 200000000.0f, 20000000.0f},
        {10, "Upper_Level10.png", UpperPlacement::Centred, 0, 0},
    };
    for (const UpperCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const LevelData& data = *levelDataFor(c.level);
        EXPECT_STREQ(data.upperPicture, c.picture);
        EXPECT_EQ(data.upperPlacement, c.placement);
        if (c.placement == UpperPlacement::Parked) {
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
    std::optional<float> iconFactor;
};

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
    };
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " object " + std::to_string(c.object));
        const LevelObject& object = levelDataFor(c.level)->objects.at(c.object - 1);
        EXPECT_STREQ(object.picture, c.picture);
        EXPECT_EQ(object.sceneX, c.sceneX);
        EXPECT_EQ(object.sceneY, c.sceneY);
        EXPECT_EQ(object.listX, c.listX);
        EXPECT_EQ(object.iconFactor, c.iconFactor);
    }
}
