/*
 * Defines level 30, the highest level number that isLastOfPage() accepts.
 */
#include "levels/data/LevelRecords.h"

// Makes kLevel30 linkable from other source files, since const alone would keep it local.
extern const LevelData kLevel30;

// isLastOfPage(30) is true, because 30 % 10 is 0 and 30 is still within its limit. The optional
// last number belongs to an object, not to a slot: in slot 3, row 3 gives none and row 13 gives
// 0.9, although both have their icon at 512.
const LevelData kLevel30{
    .number = 30,
    .background = "level_bg30.jpg",
    .upperPicture = "",
    .upperPlacement = UpperPlacement::Absent,
    .objects = {{
        {"level30_object(1).png", 990, 341, 390, std::nullopt},
        {"level30_object(2).png", 737, 375, 453, 0.9f},
        {"level30_object(3).png", 103, 210, 512, std::nullopt},
        {"level30_object(4).png", 39, 337, 575, 0.9f},
        {"level30_object(5).png", 894, 333, 650, 0.9f},
        {"level30_object(6).png", 355, 220, 725, 0.9f},
        {"level30_object(7).png", 38, 243, 790, 0.5f},
        {"level30_object(8).png", 399, 280, 852, 0.9f},
        {"level30_object(9).png", 484, 245, 917, 0.9f},
        {"level30_object(10).png", 705, 160, 982, std::nullopt},
        {"level30_object(11).png", 419, 171, 390, std::nullopt},
        {"level30_object(12).png", 443, 607, 453, 0.9f},
        {"level30_object(13).png", 655, 351, 512, 0.9f},
        {"level30_object(14).png", 887, 159, 575, 0.9f},
        {"level30_object(15).png", 174, 512, 650, std::nullopt},
        {"level30_object(16).png", 396, 408, 725, std::nullopt},
        {"level30_object(17).png", 918, 232, 790, 0.9f},
        {"level30_object(18).png", 337, 331, 852, 0.9f},
        {"level30_object(19).png", 435, 308, 917, 0.9f},
        {"level30_object(20).png", 185, 185, 982, 0.9f},
    }},
};
