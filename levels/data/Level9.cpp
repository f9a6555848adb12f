/*
 * Supplies level 9's pictures and objects, with two icon slots whose second icon sits further
 * right than the first.
 */
#include "levels/data/LevelRecords.h"

// Slot 3 moves from 512 to 520 and slot 4 from 575 to 605, so the gap between these two icons
// grows from 63 to 85. The remaining slots keep one position for both rows. levelDataFor(9) finds
// the record at index 8 of kRecords and does not compare .number.
const LevelData kLevel9{
    .number = 9,
    .background = "level_bg9.jpg",
    .upperPicture = "Upper_Level9.png",
    .upperPlacement = UpperPlacement::Centred,
    .objects = {{
        {"level9_object(1).png", 961, 580, 390, 0.7f},
        {"level9_object(2).png", 977, 345, 453, 0.7f},
        {"level9_object(3).png", 188, 186, 512, 0.8f},
        {"level9_object(4).png", 743, 544, 575, 0.9f},
        {"level9_object(5).png", 832, 391, 650, 0.8f},
        {"level9_object(6).png", 722, 423, 725, 0.9f},
        {"level9_object(7).png", 664, 650, 790, std::nullopt},
        {"level9_object(8).png", 191, 273, 852, 0.9f},
        {"level9_object(9).png", 84, 236, 917, 0.9f},
        {"level9_object(10).png", 568, 407, 982, 0.9f},
        {"level9_object(11).png", 192, 385, 390, 0.5f},
        {"level9_object(12).png", 586, 327, 453, 0.8f},
        {"level9_object(13).png", 849, 531, 520, std::nullopt}, // slots 3 and 4 refill further right
        {"level9_object(14).png", 43, 552, 605, 0.6f},
        {"level9_object(15).png", 265, 592, 650, 0.6f},
        {"level9_object(16).png", 819, 246, 725, std::nullopt},
        {"level9_object(17).png", 592, 267, 790, 0.8f},
        {"level9_object(18).png", 141, 474, 852, 0.8f},
        {"level9_object(19).png", 700, 320, 917, 0.5f},
        {"level9_object(20).png", 920, 462, 982, 0.5f},
    }},
};
