/*
 * Defines level 16's constant record, in which just four objects, 5, 9, 12 and 20, carry an icon
 * factor.
 */
#include "levels/data/LevelRecords.h"

const LevelData kLevel16{
    .number = 16,
    .background = "level_bg16.jpg",
    // Level 4's picture, loaded but parked far off-screen so it is never seen.
    .upperPicture = "Upper_Level4.png",
    .upperPlacement = UpperPlacement::Parked,
    .upperParkedX = 2e9f,
    .upperParkedY = 2e8f,
    .objects = {{
        {"level16_object(1).png", 431, 382, 390, std::nullopt},
        {"level16_object(2).png", 490, 528, 453, std::nullopt},
        {"level16_object(3).png", 613, 217, 512, std::nullopt},
        {"level16_object(4).png", 804, 410, 575, std::nullopt},
        {"level16_object(5).png", 159, 379, 650, 0.9f},
        {"level16_object(6).png", 938, 178, 725, std::nullopt},
        {"level16_object(7).png", 991, 204, 790, std::nullopt},
        {"level16_object(8).png", 286, 625, 852, std::nullopt},
        {"level16_object(9).png", 833, 610, 917, 0.9f},
        {"level16_object(10).png", 186, 159, 982, std::nullopt},
        {"level16_object(11).png", 14, 299, 390, std::nullopt},
        {"level16_object(12).png", 674, 157, 453, 0.9f},
        {"level16_object(13).png", 866, 375, 512, std::nullopt},
        {"level16_object(14).png", 491, 289, 575, std::nullopt},
        {"level16_object(15).png", 826, 348, 650, std::nullopt},
        {"level16_object(16).png", 860, 243, 725, std::nullopt},
        {"level16_object(17).png", 24, 168, 790, std::nullopt},
        {"level16_object(18).png", 450, 196, 852, std::nullopt},
        {"level16_object(19).png", 236, 304, 917, std::nullopt},
        {"level16_object(20).png", 680, 370, 982, 0.7f},
    }},
};
