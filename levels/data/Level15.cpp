/*
 * Defines level 15's constant record, read by LevelLayer both for the fixed pictures and for the
 * twenty objects.
 */
#include "levels/data/LevelRecords.h"

// The parked coordinates must not be converted to int: 2e11 is far above 2147483647, and such a
// conversion is undefined behaviour in C++. Among the objects, number 2 stands at (128, 635) with
// its icon at list x 453 and factor 0.6, which gives a scale of 0.66 when m_sx is 1.2 and m_sy is
// 1.0.
const LevelData kLevel15{
    .number = 15,
    .background = "level_bg15.jpg",
    // Level 4's picture, parked beyond the int range: the point stays two floats.
    .upperPicture = "Upper_Level4.png",
    .upperPlacement = UpperPlacement::Parked,
    .upperParkedX = 2e11f,
    .upperParkedY = 2e11f,
    .objects = {{
        {"level15_object(1).png", 312, 254, 390, 0.8f},
        {"level15_object(2).png", 128, 635, 453, 0.6f},
        {"level15_object(3).png", 621, 462, 512, 0.9f},
        {"level15_object(4).png", 720, 371, 575, 0.8f},
        {"level15_object(5).png", 793, 170, 650, 0.7f},
        {"level15_object(6).png", 743, 217, 725, 0.7f},
        {"level15_object(7).png", 751, 512, 790, std::nullopt},
        {"level15_object(8).png", 993, 483, 852, 0.9f},
        {"level15_object(9).png", 268, 634, 917, std::nullopt},
        {"level15_object(10).png", 123, 252, 982, 0.9f},
        {"level15_object(11).png", 220, 271, 390, std::nullopt},
        {"level15_object(12).png", 666, 519, 453, 0.9f},
        {"level15_object(13).png", 972, 149, 512, std::nullopt},
        {"level15_object(14).png", 49, 540, 575, std::nullopt},
        {"level15_object(15).png", 312, 511, 650, std::nullopt},
        {"level15_object(16).png", 920, 399, 725, std::nullopt},
        {"level15_object(17).png", 172, 439, 790, 0.9f},
        {"level15_object(18).png", 434, 554, 852, 0.8f},
        {"level15_object(19).png", 843, 584, 917, 0.6f},
        {"level15_object(20).png", 427, 426, 982, std::nullopt},
    }},
};
