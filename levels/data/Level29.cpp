/*
 * Carries the constant settings of level 29 and the rows for its twenty objects.
 */
#include "levels/data/LevelRecords.h"

// Turns the file-local default of a const into external linkage; its type must match the
// definition's, or compilation fails.
extern const LevelData kLevel29;

// Each icon position occurs twice, ten rows apart: 852 in rows 8 and 18, 917 in rows 9 and 19.
// Inserting or dropping a row in the middle would break that pairing. The rows also follow the
// numbers in the picture names, so name, row and slot can be checked against each other.
const LevelData kLevel29{
    .number = 29,
    .background = "level_bg29.jpg",
    .upperPicture = "",
    .upperPlacement = UpperPlacement::Absent,
    .objects = {{
        {"level29_object(1).png", 246, 224, 390, std::nullopt},
        {"level29_object(2).png", 534, 340, 453, 0.9f},
        {"level29_object(3).png", 560, 569, 512, std::nullopt},
        {"level29_object(4).png", 732, 269, 575, std::nullopt},
        {"level29_object(5).png", 985, 261, 650, 0.9f},
        {"level29_object(6).png", 955, 387, 725, 0.9f},
        {"level29_object(7).png", 618, 588, 790, 0.7f},
        {"level29_object(8).png", 858, 405, 852, 0.9f},
        {"level29_object(9).png", 576, 431, 917, 0.9f},
        {"level29_object(10).png", 316, 264, 982, std::nullopt},
        {"level29_object(11).png", 840, 209, 390, 0.9f},
        {"level29_object(12).png", 971, 569, 453, 0.9f},
        {"level29_object(13).png", 878, 329, 512, 0.9f},
        {"level29_object(14).png", 385, 298, 575, 0.9f},
        {"level29_object(15).png", 339, 204, 650, 0.9f},
        {"level29_object(16).png", 754, 190, 725, 0.9f},
        {"level29_object(17).png", 248, 162, 790, 0.9f},
        {"level29_object(18).png", 427, 192, 852, 0.9f},
        {"level29_object(19).png", 481, 270, 917, 0.8f},
        {"level29_object(20).png", 87, 638, 982, 0.9f},
    }},
};
