/*
 * Defines level 18's constant record; the rows' order decides which ten objects are listed at the
 * start.
 */
#include "levels/data/LevelRecords.h"

// Objects 1 to 10 start in the strip and 11 to 20 start hidden, so swapping rows across that
// border changes the opening list. Objects 8 and 18 share list x 852, factor 0.6 and scene x 613,
// and differ in scene y, 183 against 266. Each slot's x has to appear once in either half, or two
// visible icons would overlap.
const LevelData kLevel18{
    .number = 18,
    .background = "level_bg18.jpg",
    // Level 4's picture, loaded but parked far off-screen so it is never seen.
    .upperPicture = "Upper_Level4.png",
    .upperPlacement = UpperPlacement::Parked,
    .upperParkedX = 2e8f,
    .upperParkedY = 2e8f,
    .objects = {{
        {"level18_object(1).png", 875, 202, 390, std::nullopt},
        {"level18_object(2).png", 234, 206, 453, std::nullopt},
        {"level18_object(3).png", 263, 486, 512, 0.8f},
        {"level18_object(4).png", 214, 347, 575, 0.7f},
        {"level18_object(5).png", 621, 415, 650, 0.8f},
        {"level18_object(6).png", 464, 570, 725, 0.7f},
        {"level18_object(7).png", 494, 276, 790, std::nullopt},
        {"level18_object(8).png", 613, 183, 852, 0.6f},
        {"level18_object(9).png", 483, 398, 917, 0.7f},
        {"level18_object(10).png", 753, 164, 982, 0.8f},
        {"level18_object(11).png", 352, 498, 390, std::nullopt},
        {"level18_object(12).png", 407, 402, 453, 0.8f},
        {"level18_object(13).png", 266, 410, 512, std::nullopt},
        {"level18_object(14).png", 709, 277, 575, std::nullopt},
        {"level18_object(15).png", 59, 259, 650, std::nullopt},
        {"level18_object(16).png", 958, 539, 725, std::nullopt},
        {"level18_object(17).png", 487, 250, 790, 0.7f},
        {"level18_object(18).png", 613, 266, 852, 0.6f},
        {"level18_object(19).png", 826, 223, 917, 0.7f},
        {"level18_object(20).png", 166, 501, 982, std::nullopt},
    }},
};
