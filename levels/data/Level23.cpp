/*
 * Defines level 23's background and its twenty objects as one read-only record.
 */
#include "levels/data/LevelRecords.h"

// A const at namespace scope is local to its source file unless an earlier declaration says
// extern, so this line, ahead of the definition, lets other files link to kLevel23.
extern const LevelData kLevel23;

// Icon positions run from 390 to 982 over rows 1 to 10 and repeat over rows 11 to 20, so a changed
// position in row 3 needs the same change in row 13 to keep the two equal.
const LevelData kLevel23{
    .number = 23,
    .background = "level_bg23.jpg",
    .upperPicture = "",
    .upperPlacement = UpperPlacement::Absent,
    .objects = {{
        {"level23_object(1).png", 271, 262, 390, std::nullopt},
        {"level23_object(2).png", 1002, 244, 453, std::nullopt},
        {"level23_object(3).png", 36, 649, 512, std::nullopt},
        {"level23_object(4).png", 376, 304, 575, 0.9f},
        {"level23_object(5).png", 477, 296, 650, 0.9f},
        {"level23_object(6).png", 311, 225, 725, 0.9f},
        {"level23_object(7).png", 726, 568, 790, std::nullopt},
        {"level23_object(8).png", 766, 376, 852, 0.9f},
        {"level23_object(9).png", 824, 567, 917, 0.9f},
        {"level23_object(10).png", 559, 197, 982, std::nullopt},
        {"level23_object(11).png", 130, 441, 390, 0.9f},
        {"level23_object(12).png", 412, 250, 453, std::nullopt},
        {"level23_object(13).png", 922, 573, 512, 0.9f},
        {"level23_object(14).png", 827, 174, 575, 0.9f},
        {"level23_object(15).png", 468, 200, 650, 0.9f},
        {"level23_object(16).png", 16, 536, 725, 0.7f},
        {"level23_object(17).png", 981, 445, 790, 0.9f},
        {"level23_object(18).png", 981, 278, 852, 0.9f},
        {"level23_object(19).png", 374, 179, 917, 0.8f},
        {"level23_object(20).png", 217, 440, 982, 0.9f},
    }},
};
