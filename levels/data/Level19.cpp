/*
 * Defines level 19's constant record, which LevelLayer keeps by reference and does not modify.
 */
#include "levels/data/LevelRecords.h"

const LevelData kLevel19{
    .number = 19,
    .background = "level_bg19.jpg",
    // Level 4's picture, loaded but parked far off-screen so it is never seen.
    .upperPicture = "Upper_Level4.png",
    .upperPlacement = UpperPlacement::Parked,
    .upperParkedX = 2e10f,
    .upperParkedY = 2e10f,
    .objects = {{
        {"level19_object(1).png", 645, 199, 390, std::nullopt},
        {"level19_object(2).png", 983, 389, 453, 0.7f},
        {"level19_object(3).png", 797, 326, 512, std::nullopt},
        {"level19_object(4).png", 190, 167, 575, 0.9f},
        {"level19_object(5).png", 1003, 631, 650, 0.9f},
        {"level19_object(6).png", 845, 529, 725, 0.9f},
        {"level19_object(7).png", 57, 613, 790, std::nullopt},
        {"level19_object(8).png", 346, 275, 852, 0.9f},
        {"level19_object(9).png", 117, 368, 917, 0.9f},
        {"level19_object(10).png", 443, 171, 982, std::nullopt},
        {"level19_object(11).png", 311, 199, 390, 0.9f},
        {"level19_object(12).png", 532, 357, 453, 0.9f},
        {"level19_object(13).png", 76, 223, 512, 0.9f},
        {"level19_object(14).png", 680, 393, 575, 0.9f},
        {"level19_object(15).png", 799, 230, 650, 0.9f},
        {"level19_object(16).png", 513, 228, 725, 0.8f},
        {"level19_object(17).png", 544, 159, 790, 0.9f},
        {"level19_object(18).png", 985, 514, 852, 0.9f},
        {"level19_object(19).png", 44, 417, 917, 0.6f},
        {"level9_object(20).png", 948, 227, 982, 0.5f}, // borrowed from level 9
    }},
};
