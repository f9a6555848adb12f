/*
 * Defines level 14's constant record, whose rows supply both the objects in the picture and the
 * icons in the list strip.
 */
#include "levels/data/LevelRecords.h"

// Object 13 sits at (2, 559), almost at the left edge, while its icon is at list x 512, the slot
// of object 3. Its factor 0.5 affects the icon alone: with m_sx 1.2 and m_sy 1.0 the icon's scale
// is 0.55. Object 3 has 0.9 instead, so two icons sharing a slot can differ in scale.
const LevelData kLevel14{
    .number = 14,
    .background = "level_bg14.jpg",
    // Level 4's picture, loaded but parked far off-screen so it is never seen.
    .upperPicture = "Upper_Level4.png",
    .upperPlacement = UpperPlacement::Parked,
    .upperParkedX = 2e8f,
    .upperParkedY = 2e8f,
    .objects = {{
        {"level14_object(1).png", 14, 169, 390, std::nullopt},
        {"level14_object(2).png", 13, 249, 453, std::nullopt},
        {"level14_object(3).png", 466, 383, 512, 0.9f},
        {"level14_object(4).png", 235, 299, 575, 0.9f},
        {"level14_object(5).png", 845, 366, 650, 0.9f},
        {"level14_object(6).png", 891, 418, 725, 0.9f},
        {"level14_object(7).png", 616, 190, 790, std::nullopt},
        {"level14_object(8).png", 915, 616, 852, 0.9f},
        {"level14_object(9).png", 203, 229, 917, std::nullopt},
        {"level14_object(10).png", 916, 152, 982, 0.9f},
        {"level14_object(11).png", 626, 293, 390, std::nullopt},
        {"level14_object(12).png", 535, 188, 453, 0.9f},
        {"level14_object(13).png", 2, 559, 512, 0.5f},
        {"level14_object(14).png", 991, 364, 575, 0.8f},
        {"level4_object(15).png", 426, 600, 650, std::nullopt}, // borrowed from level 4
        {"level14_object(16).png", 317, 270, 725, std::nullopt},
        {"level14_object(17).png", 158, 287, 790, 0.7f},
        {"level14_object(18).png", 675, 431, 852, 0.6f},
        {"level14_object(19).png", 888, 268, 917, 0.7f},
        {"level14_object(20).png", 342, 395, 982, std::nullopt},
    }},
};
