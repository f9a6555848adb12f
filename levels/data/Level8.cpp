/*
 * Describes level 8, which parks its upper picture and borrows one object picture from level 2.
 */
#include "levels/data/LevelRecords.h"

// The parked point is a tenth of level 5's in both directions, and is written out because the
// placement is Parked. Row 20 names level 2's file, so that picture has to stay available for this
// level as well; its icon position, 982, matches row 10. kRecords must keep this record eighth,
// since levelDataFor(8) reads index 7.
const LevelData kLevel8{
    .number = 8,
    .background = "level_bg8.jpg",
    // A second frame, loaded but parked far off-screen so it is never seen.
    .upperPicture = "Frame.png",
    .upperPlacement = UpperPlacement::Parked,
    .upperParkedX = 2e8f,
    .upperParkedY = 2e7f,
    .objects = {{
        {"level8_object(1).png", 994, 378, 390, 0.8f},
        {"level8_object(2).png", 39, 305, 453, 0.8f},
        {"level8_object(3).png", 883, 494, 512, 0.9f},
        {"level8_object(4).png", 317, 350, 575, 0.9f},
        {"level8_object(5).png", 444, 301, 650, 0.9f},
        {"level8_object(6).png", 446, 413, 725, 0.8f},
        {"level8_object(7).png", 628, 462, 790, 0.6f},
        {"level8_object(8).png", 656, 229, 852, 0.9f},
        {"level8_object(9).png", 662, 322, 917, 0.9f},
        {"level8_object(10).png", 886, 550, 982, 0.9f},
        {"level8_object(11).png", 258, 181, 390, 0.8f},
        {"level8_object(12).png", 959, 640, 453, 0.9f},
        {"level8_object(13).png", 375, 199, 512, std::nullopt},
        {"level8_object(14).png", 596, 284, 575, std::nullopt},
        {"level8_object(15).png", 682, 648, 650, 0.7f},
        {"level8_object(16).png", 898, 347, 725, 0.7f},
        {"level8_object(17).png", 845, 273, 790, 0.9f},
        {"level8_object(18).png", 754, 169, 852, 0.9f},
        {"level8_object(19).png", 230, 584, 917, 0.9f},
        {"level2_object(20).png", 740, 560, 982, std::nullopt}, // borrowed from level 2
    }},
};
