/*
 * Defines level 12's constant record: its background, upper picture and twenty objects, which
 * LevelLayer reads by reference while the scene lives.
 */
#include "levels/data/LevelRecords.h"

// Row order is object order, and list x repeats after ten rows: objects 2 and 12 both use 453, so
// 12's icon starts transparent in 2's slot. Keep this pairing when changing rows. Objects 5 and 16
// stand only 7 units apart in the picture, at (462, 443) and (462, 436), so moving one affects how
// they overlap.
const LevelData kLevel12{
    .number = 12,
    .background = "level_bg12.jpg",
    // Level 2's picture, loaded but parked far off-screen so it is never seen.
    .upperPicture = "Upper_Level2.png",
    .upperPlacement = UpperPlacement::Parked,
    .upperParkedX = 2e8f,
    .upperParkedY = 2e8f,
    // Every object shows the picture of the same object of level 13.
    .objects = {{
        {"level13_object(1).png", 624, 357, 390, std::nullopt},
        {"level13_object(2).png", 814, 343, 453, std::nullopt},
        {"level13_object(3).png", 921, 269, 512, 0.5f},
        {"level13_object(4).png", 853, 589, 575, 0.9f},
        {"level13_object(5).png", 462, 443, 650, 0.9f},
        {"level13_object(6).png", 412, 602, 725, 0.9f},
        {"level13_object(7).png", 566, 215, 790, std::nullopt},
        {"level13_object(8).png", 745, 225, 852, 0.9f},
        {"level13_object(9).png", 535, 396, 917, 0.9f},
        {"level13_object(10).png", 353, 198, 982, 0.5f},
        {"level13_object(11).png", 648, 166, 390, 0.7f},
        {"level13_object(12).png", 65, 394, 453, 0.7f},
        {"level13_object(13).png", 283, 439, 512, 0.7f},
        {"level13_object(14).png", 503, 203, 575, std::nullopt},
        {"level13_object(15).png", 976, 155, 650, std::nullopt},
        {"level13_object(16).png", 462, 436, 725, 0.7f},
        {"level13_object(17).png", 547, 147, 790, 0.7f},
        {"level13_object(18).png", 67, 195, 852, 0.6f},
        {"level13_object(19).png", 425, 144, 917, std::nullopt},
        {"level13_object(20).png", 725, 625, 982, 0.9f},
    }},
};
