/*
 * Defines level 13's constant record, with picture names chosen row by row, so a level can mix
 * pictures from several sets.
 */
#include "levels/data/LevelRecords.h"

// The number does more than label the level: pauseaction() writes it to pausecheck, and
// touchcheck() resumes only when levelcheck equals it. It must therefore stay 13, matching the
// table row; the table's static_assert checks the row's own number, not this field. Changing a
// row's picture changes both the object and its icon, since buildObjects() uses the same name for
// each.
const LevelData kLevel13{
    .number = 13,
    .background = "level_bg13.jpg",
    // Level 1's picture (one p), loaded but parked far off-screen so it is never seen.
    .upperPicture = "Uper_Level.png",
    .upperPlacement = UpperPlacement::Parked,
    .upperParkedX = 2e8f,
    .upperParkedY = 2e9f,
    // The objects show level 12's pictures, object 2 level 2's.
    .objects = {{
        {"level12_object(1).png", 355, 588, 390, std::nullopt},
        {"level2_object(2).png", 228, 416, 453, std::nullopt},
        {"level12_object(3).png", 788, 425, 512, std::nullopt},
        {"level12_object(4).png", 810, 300, 575, 0.8f},
        {"level12_object(5).png", 251, 533, 650, 0.8f},
        {"level12_object(6).png", 464, 440, 725, 0.7f},
        {"level12_object(7).png", 840, 494, 790, std::nullopt},
        {"level12_object(8).png", 961, 384, 852, 0.6f},
        {"level12_object(9).png", 566, 491, 917, 0.9f},
        {"level12_object(10).png", 679, 516, 982, std::nullopt},
        {"level12_object(11).png", 913, 507, 390, std::nullopt},
        {"level12_object(12).png", 275, 467, 453, 0.8f},
        {"level12_object(13).png", 833, 387, 512, std::nullopt},
        {"level12_object(14).png", 712, 247, 575, std::nullopt},
        {"level12_object(15).png", 594, 188, 650, std::nullopt},
        {"level12_object(16).png", 32, 418, 725, std::nullopt},
        {"level12_object(17).png", 29, 533, 790, 0.9f},
        {"level12_object(18).png", 101, 409, 852, 0.9f},
        {"level12_object(19).png", 306, 189, 917, 0.7f},
        {"level12_object(20).png", 630, 608, 982, std::nullopt},
    }},
};
