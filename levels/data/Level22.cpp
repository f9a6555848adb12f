/*
 * Holds the fixed description of level 22: its pictures and twenty object rows, in which rows ten
 * apart share an icon slot.
 */
#include "levels/data/LevelRecords.h"

// In nine slots the two rows agree, such as 453 for rows 2 and 12; slot 4 has 575 in row 4 and 585
// in row 14. The last entry is optional: std::nullopt in rows 1, 3 and 10 means that no number is
// given, which differs from giving 0.
const LevelData kLevel22{
    .number = 22,
    .background = "level_bg22.jpg",
    .upperPicture = "",
    .upperPlacement = UpperPlacement::Absent,
    .objects = {{
        {"level22_object(1).png", 565, 600, 390, std::nullopt},
        {"level22_object(2).png", 698, 182, 453, 0.7f},
        {"level22_object(3).png", 295, 283, 512, std::nullopt},
        {"level22_object(4).png", 496, 143, 575, 0.9f},
        {"level22_object(5).png", 1000, 605, 650, 0.9f},
        {"level22_object(6).png", 72, 488, 725, 0.7f},
        {"level22_object(7).png", 242, 662, 790, 0.7f},
        {"level22_object(8).png", 467, 342, 852, 0.9f},
        {"level22_object(9).png", 859, 603, 917, 0.9f},
        {"level22_object(10).png", 442, 256, 982, std::nullopt},
        {"level22_object(11).png", 46, 175, 390, 0.8f},
        {"level22_object(12).png", 521, 264, 453, 0.9f},
        {"level22_object(13).png", 628, 567, 512, 0.8f},
        {"level22_object(14).png", 862, 275, 585, 0.8f}, // 10 right of object 4's icon in slot 4
        {"level22_object(15).png", 974, 380, 650, 0.9f},
        {"level22_object(16).png", 334, 490, 725, 0.9f},
        {"level22_object(17).png", 816, 149, 790, 0.9f},
        {"level22_object(18).png", 649, 472, 852, 0.9f},
        {"level22_object(19).png", 604, 257, 917, 0.8f},
        {"level22_object(20).png", 595, 479, 982, 0.9f},
    }},
};
