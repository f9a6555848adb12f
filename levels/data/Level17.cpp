/*
 * Defines level 17's constant record, with scene positions and list positions kept side by side in
 * each object's row.
 */
#include "levels/data/LevelRecords.h"

// Scene coordinates go through design(), but the parked point does not, so the two are not in the
// same units. Object 10 has the largest scene y, 697. Objects 4 and 18 are close together at (265,
// 345) and (263, 330), yet their icons are apart, at list x 575 and 852, because scene and list
// positions are independent.
const LevelData kLevel17{
    .number = 17,
    .background = "level_bg17.jpg",
    // Level 4's picture, loaded but parked far off-screen so it is never seen.
    .upperPicture = "Upper_Level4.png",
    .upperPlacement = UpperPlacement::Parked,
    .upperParkedX = 2e9f,
    .upperParkedY = 2e10f,
    .objects = {{
        {"level17_object(1).png", 78, 525, 390, std::nullopt},
        {"level17_object(2).png", 491, 171, 453, std::nullopt},
        {"level17_object(3).png", 714, 170, 512, 0.9f},
        {"level17_object(4).png", 265, 345, 575, 0.7f},
        {"level17_object(5).png", 178, 409, 650, 0.9f},
        {"level17_object(6).png", 681, 593, 725, 0.9f},
        {"level17_object(7).png", 144, 179, 790, std::nullopt},
        {"level17_object(8).png", 610, 572, 852, 0.9f},
        {"level17_object(9).png", 431, 220, 917, 0.9f},
        {"level17_object(10).png", 173, 697, 982, 0.9f},
        {"level17_object(11).png", 685, 346, 390, 0.7f},
        {"level17_object(12).png", 598, 364, 453, 0.7f},
        {"level17_object(13).png", 634, 237, 512, 0.7f},
        {"level17_object(14).png", 434, 354, 575, 0.7f},
        {"level17_object(15).png", 395, 522, 650, 0.6f},
        {"level17_object(16).png", 30, 248, 725, 0.7f},
        {"level17_object(17).png", 495, 312, 790, std::nullopt},
        {"level17_object(18).png", 263, 330, 852, std::nullopt},
        {"level17_object(19).png", 769, 269, 917, 0.7f},
        {"level17_object(20).png", 941, 573, 982, std::nullopt},
    }},
};
