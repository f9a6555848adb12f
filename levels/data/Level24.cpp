/*
 * Provides level 24 as a constant record that other source files can link to.
 */
#include "levels/data/LevelRecords.h"

// Must stand before the definition, which takes its external linkage from an earlier extern
// declaration.
extern const LevelData kLevel24;

// Both halves of the list use the same ten icon positions, so object 14 belongs to slot 4 like
// object 4, at 575. Nine rows end in std::nullopt, which says that the number is absent rather
// than zero, so a reader has to test for it before using it.
const LevelData kLevel24{
    .number = 24,
    .background = "level_bg24.jpg",
    .upperPicture = "",
    .upperPlacement = UpperPlacement::Absent,
    .objects = {{
        {"level24_object(1).png", 839, 256, 390, std::nullopt},
        {"level24_object(2).png", 354, 277, 453, 0.7f},
        {"level24_object(3).png", 1013, 481, 512, 0.7f},
        {"level24_object(4).png", 413, 199, 575, 0.9f},
        {"level24_object(5).png", 980, 168, 650, 0.9f},
        {"level24_object(6).png", 149, 668, 725, 0.9f},
        {"level24_object(7).png", 167, 448, 790, std::nullopt},
        {"level24_object(8).png", 463, 258, 852, 0.9f},
        {"level24_object(9).png", 775, 309, 917, 0.9f},
        {"level24_object(10).png", 1012, 176, 982, std::nullopt},
        {"level24_object(11).png", 638, 451, 390, 0.9f},
        {"level24_object(12).png", 494, 475, 453, 0.9f},
        {"level24_object(13).png", 662, 574, 512, std::nullopt},
        {"level24_object(14).png", 732, 154, 575, std::nullopt},
        {"level24_object(15).png", 851, 347, 650, std::nullopt},
        {"level24_object(16).png", 673, 381, 725, std::nullopt},
        {"level24_object(17).png", 105, 360, 790, std::nullopt},
        {"level24_object(18).png", 117, 170, 852, std::nullopt},
        {"level24_object(19).png", 565, 252, 917, 0.6f},
        {"level24_object(20).png", 485, 159, 982, 0.9f},
    }},
};
