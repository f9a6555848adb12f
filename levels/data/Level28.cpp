/*
 * Sets out level 28: one background, no parked coordinates and twenty object rows over ten icon
 * slots.
 */
#include "levels/data/LevelRecords.h"

// Declared before it is defined so that the definition has external linkage, which a const does
// not get by default.
extern const LevelData kLevel28;

// A row's slot follows from its number, less 10 when it is above 10: object 17 goes to slot 7 and
// shares 790 with object 7. Rows 1, 7 and 10 use std::nullopt, which keeps "not given" distinct
// from any number.
const LevelData kLevel28{
    .number = 28,
    .background = "level_bg28.jpg",
    .upperPicture = "",
    .upperPlacement = UpperPlacement::Absent,
    .objects = {{
        {"level28_object(1).png", 653, 147, 390, std::nullopt},
        {"level28_object(2).png", 67, 377, 453, 0.7f},
        {"level28_object(3).png", 891, 474, 512, 0.7f},
        {"level28_object(4).png", 947, 163, 575, 0.9f},
        {"level28_object(5).png", 488, 360, 650, 0.9f},
        {"level28_object(6).png", 191, 341, 725, 0.9f},
        {"level28_object(7).png", 958, 515, 790, std::nullopt},
        {"level28_object(8).png", 1001, 433, 852, 0.9f},
        {"level28_object(9).png", 350, 206, 917, 0.9f},
        {"level28_object(10).png", 563, 418, 982, std::nullopt},
        {"level28_object(11).png", 885, 280, 390, 0.7f},
        {"level28_object(12).png", 976, 347, 453, 0.9f},
        {"level28_object(13).png", 240, 220, 512, 0.9f},
        {"level28_object(14).png", 399, 164, 575, 0.9f},
        {"level28_object(15).png", 340, 245, 650, 0.9f},
        {"level28_object(16).png", 285, 314, 725, 0.9f},
        {"level28_object(17).png", 94, 141, 790, 0.9f},
        {"level28_object(18).png", 536, 201, 852, 0.9f},
        {"level28_object(19).png", 383, 320, 917, 0.6f},
        {"level28_object(20).png", 762, 353, 982, 0.9f},
    }},
};
