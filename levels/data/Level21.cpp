/*
 * Supplies level 21 as constant data: a background, an upper-picture placement of Absent and
 * twenty object rows, whose icon positions repeat after ten rows except in slot 4.
 */
#include "levels/data/LevelRecords.h"

// Row n and row n + 10 belong to the same icon slot: rows 1 and 11 both give 390, rows 10 and 20
// both give 982. Slot 4 breaks the pattern, so copying one half's positions over the other would
// move an icon.
const LevelData kLevel21{
    .number = 21,
    .background = "level_bg21.jpg",
    .upperPicture = "",
    .upperPlacement = UpperPlacement::Absent,
    .objects = {{
        {"level21_object(1).png", 918, 223, 390, std::nullopt},
        {"level21_object(2).png", 483, 289, 453, std::nullopt},
        {"level21_object(3).png", 585, 601, 512, 0.7f},
        {"level21_object(4).png", 884, 164, 590, 0.6f}, // 15 right of object 14's icon in slot 4
        {"level21_object(5).png", 328, 334, 650, std::nullopt},
        {"level21_object(6).png", 447, 221, 725, std::nullopt},
        {"level21_object(7).png", 779, 433, 790, std::nullopt},
        {"level21_object(8).png", 516, 520, 852, std::nullopt},
        {"level21_object(9).png", 267, 268, 917, 0.9f},
        {"level21_object(10).png", 566, 155, 982, 0.7f},
        {"level21_object(11).png", 179, 592, 390, 0.5f},
        {"level21_object(12).png", 855, 577, 453, 0.7f},
        {"level21_object(13).png", 250, 495, 512, std::nullopt},
        {"level21_object(14).png", 642, 303, 575, 0.9f},
        {"level21_object(15).png", 1012, 253, 650, 0.9f},
        {"level21_object(16).png", 861, 511, 725, 0.9f},
        {"level21_object(17).png", 218, 414, 790, 0.9f},
        {"level21_object(18).png", 798, 324, 852, 0.9f},
        {"level21_object(19).png", 521, 246, 917, 0.9f},
        {"level21_object(20).png", 709, 488, 982, 0.9f},
    }},
};
