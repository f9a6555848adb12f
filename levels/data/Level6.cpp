/*
 * Gives level 6 its background, a centred upper picture and twenty objects with their icon
 * positions.
 */
#include "levels/data/LevelRecords.h"

// The Centred placement comes without coordinates, so the parked pair is left out and takes its
// defaults. Slot 1 uses 385 for object 1 and 390 for object 11; the other slots repeat exactly,
// for example 982 in rows 10 and 20. The record is looked up by its sixth place in kRecords, not
// by .number.
const LevelData kLevel6{
    .number = 6,
    .background = "level_bg6.jpg",
    .upperPicture = "Upper_Level6.png",
    .upperPlacement = UpperPlacement::Centred,
    .objects = {{
        {"level6_object(1).png", 386, 604, 385, std::nullopt}, // 5 left of object 11's icon in slot 1
        {"level6_object(2).png", 343, 371, 453, 0.9f},
        {"level6_object(3).png", 722, 174, 512, 0.9f},
        {"level6_object(4).png", 427, 269, 575, 0.9f},
        {"level6_object(5).png", 344, 486, 650, 0.9f},
        {"level6_object(6).png", 964, 253, 725, 0.7f},
        {"level6_object(7).png", 260, 600, 790, std::nullopt},
        {"level6_object(8).png", 760, 593, 852, 0.8f},
        {"level6_object(9).png", 680, 591, 917, 0.9f},
        {"level6_object(10).png", 371, 570, 982, 0.9f},
        {"level6_object(11).png", 564, 461, 390, std::nullopt},
        {"level6_object(12).png", 566, 540, 453, std::nullopt},
        {"level6_object(13).png", 656, 384, 512, std::nullopt},
        {"level6_object(14).png", 338, 202, 575, std::nullopt},
        {"level6_object(15).png", 421, 150, 650, std::nullopt},
        {"level6_object(16).png", 753, 514, 725, 0.7f},
        {"level6_object(17).png", 223, 293, 790, 0.7f},
        {"level6_object(18).png", 658, 318, 852, 0.9f},
        {"level6_object(19).png", 421, 318, 917, 0.9f},
        {"level6_object(20).png", 250, 586, 982, std::nullopt},
    }},
};
