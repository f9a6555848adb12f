/*
 * Defines level 20's constant record: the scene's pictures, then one row for each of its twenty
 * objects.
 */
#include "levels/data/LevelRecords.h"

// The object array is read by index up to 20, so a dropped row would not shorten the level but
// leave an entry without its data. Objects 11 and 20 share scene x 926 at heights 194 and 327,
// with icons at list x 390 and 982. Object 6's factor 0.6 turns m_sx 1.2 and m_sy 1.0 into an icon
// scale of 0.66.
const LevelData kLevel20{
    .number = 20,
    .background = "level_bg20.jpg",
    // Level 4's picture, loaded but parked far off-screen so it is never seen.
    .upperPicture = "Upper_Level4.png",
    .upperPlacement = UpperPlacement::Parked,
    .upperParkedX = 2e10f,
    .upperParkedY = 2e11f,
    .objects = {{
        {"level20_object(1).png", 372, 429, 390, std::nullopt},
        {"level20_object(2).png", 155, 254, 453, std::nullopt},
        {"level20_object(3).png", 85, 206, 512, std::nullopt},
        {"level20_object(4).png", 63, 159, 575, 0.9f},
        {"level20_object(5).png", 642, 309, 650, 0.9f},
        {"level20_object(6).png", 113, 566, 725, 0.6f},
        {"level20_object(7).png", 315, 313, 790, std::nullopt},
        {"level20_object(8).png", 412, 314, 852, 0.9f},
        {"level20_object(9).png", 770, 264, 917, 0.9f},
        {"level20_object(10).png", 555, 333, 982, 0.8f},
        {"level20_object(11).png", 926, 194, 390, std::nullopt},
        {"level20_object(12).png", 121, 204, 453, 0.9f},
        {"level20_object(13).png", 777, 149, 512, 0.7f},
        {"level20_object(14).png", 998, 343, 575, 0.7f},
        {"level20_object(15).png", 212, 531, 650, 0.7f},
        {"level20_object(16).png", 761, 316, 725, 0.7f},
        {"level20_object(17).png", 370, 634, 790, 0.9f},
        {"level20_object(18).png", 15, 304, 852, 0.9f},
        {"level20_object(19).png", 573, 180, 917, 0.7f},
        {"level20_object(20).png", 926, 327, 982, 0.7f},
    }},
};
