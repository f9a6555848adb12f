/*
 * Defines the constant record from which LevelLayer builds level 1. A namespace-scope const is
 * private to its file unless declared extern first, so the include has to stay for the level table
 * to link to it.
 */
#include "levels/data/LevelRecords.h"

// A row holds picture, scene x, scene y, list x and optional icon factor. Object 4 stands at (714,
// 600) with its icon at x 575; its 0.7 shrinks the icon only. Centred placement never reads the
// parked point, so none is given.
const LevelData kLevel1{
    .number = 1,
    .background = "level_bg1.jpg",
    // File names keep the asset set's own spelling: one p here, two blanks before "(" below.
    .upperPicture = "Uper_Level.png",
    .upperPlacement = UpperPlacement::Centred,
    .objects = {{
        {"Level1_Objects1  (1).png", 83, 588, 390, std::nullopt},
        {"Level1_Objects1  (2).png", 460, 585, 453, std::nullopt},
        {"Level1_Objects1  (3).png", 66, 458, 512, std::nullopt},
        {"Level1_Objects1  (4).png", 714, 600, 575, 0.7f},
        {"Level1_Objects1  (5).png", 500, 228, 650, 0.5f},
        {"Level1_Objects1  (6).png", 675, 572, 725, 0.7f},
        {"Level1_Objects1  (7).png", 521, 603, 790, std::nullopt},
        {"Level1_Objects1  (8).png", 610, 572, 852, 0.6f},
        {"Level1_Objects1  (9).png", 647, 171, 917, 0.7f},
        {"Level1_Objects1  (10).png", 44, 350, 982, std::nullopt},
        {"Level1_Objects1  (11).png", 791, 175, 390, std::nullopt},
        {"Level1_Objects1  (12).png", 931, 148, 453, 0.5f},
        {"Level1_Objects1  (13).png", 791, 609, 512, std::nullopt},
        {"Level1_Objects1  (14).png", 117, 519, 575, std::nullopt},
        {"Level1_Objects1  (15).png", 394, 494, 650, std::nullopt},
        {"Level1_Objects1  (16).png", 238, 239, 725, std::nullopt},
        {"Level1_Objects1  (17).png", 389, 568, 790, 0.7f},
        {"Level1_Objects1  (18).png", 943, 605, 852, 0.6f},
        {"Level1_Objects1  (19).png", 170, 602, 917, 0.7f},
        {"Level1_Objects1  (20).png", 185, 183, 982, std::nullopt},
    }},
};
