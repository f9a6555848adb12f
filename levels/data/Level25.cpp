/*
 * Describes level 25, with eighteen object pictures of its own and two taken from level 4's set.
 */
#include "levels/data/LevelRecords.h"

// Renaming or removing the level 4 pictures in rows 19 and 20 affects this level too. Their
// numbers still match their rows, and their icon positions, 917 and 982, equal those of rows 9 and
// 10. No parked coordinates go with the Absent placement; members left out of a designated
// initialiser take their defaults.
const LevelData kLevel25{
    .number = 25,
    .background = "level_bg25.jpg",
    .upperPicture = "",
    .upperPlacement = UpperPlacement::Absent,
    .objects = {{
        {"level25_object(1).png", 631, 577, 390, std::nullopt},
        {"level25_object(2).png", 35, 516, 453, 0.9f},
        {"level25_object(3).png", 653, 254, 512, std::nullopt},
        {"level25_object(4).png", 192, 543, 575, std::nullopt},
        {"level25_object(5).png", 121, 200, 650, 0.8f},
        {"level25_object(6).png", 1007, 167, 725, std::nullopt},
        {"level25_object(7).png", 1002, 288, 790, 0.7f},
        {"level25_object(8).png", 224, 326, 852, 0.9f},
        {"level25_object(9).png", 592, 520, 917, std::nullopt},
        {"level25_object(10).png", 279, 399, 982, std::nullopt},
        {"level25_object(11).png", 70, 274, 390, std::nullopt},
        {"level25_object(12).png", 924, 431, 453, 0.9f},
        {"level25_object(13).png", 827, 319, 512, std::nullopt},
        {"level25_object(14).png", 142, 451, 575, std::nullopt},
        {"level25_object(15).png", 353, 264, 650, std::nullopt},
        {"level25_object(16).png", 244, 236, 725, 0.8f},
        {"level25_object(17).png", 149, 564, 790, 0.8f},
        {"level25_object(18).png", 477, 333, 852, std::nullopt},
        {"level4_object(19).png", 455, 460, 917, std::nullopt}, // borrowed from level 4
        {"level4_object(20).png", 365, 546, 982, std::nullopt}, // borrowed from level 4
    }},
};
