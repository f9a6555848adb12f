/*
 * Gives level 26's pictures, object coordinates and icon positions as one constant.
 */
#include "levels/data/LevelRecords.h"

// Slot 9 is the only one whose two icons differ, while the others repeat exactly, as with 650 in
// rows 5 and 15. Keep the 915 when editing row 19, since a value copied from row 9 would shift the
// icon by 2. The external linkage comes from the header's extern declaration, so the include must
// come before this line.
const LevelData kLevel26{
    .number = 26,
    .background = "level_bg26.jpg",
    .upperPicture = "",
    .upperPlacement = UpperPlacement::Absent,
    .objects = {{
        {"level26_object(1).png", 674, 196, 390, std::nullopt},
        {"level26_object(2).png", 36, 621, 453, std::nullopt},
        {"level26_object(3).png", 740, 369, 512, std::nullopt},
        {"level26_object(4).png", 388, 203, 575, std::nullopt},
        {"level26_object(5).png", 1009, 357, 650, 0.9f},
        {"level26_object(6).png", 149, 579, 725, 0.9f},
        {"level26_object(7).png", 891, 203, 790, 0.7f},
        {"level26_object(8).png", 650, 378, 852, 0.8f},
        {"level26_object(9).png", 987, 533, 917, 0.6f},
        {"level26_object(10).png", 516, 187, 982, std::nullopt},
        {"level26_object(11).png", 72, 604, 390, 0.9f},
        {"level26_object(12).png", 530, 370, 453, 0.9f},
        {"level26_object(13).png", 286, 358, 512, 0.9f},
        {"level26_object(14).png", 979, 232, 575, 0.9f},
        {"level26_object(15).png", 1016, 600, 650, 0.9f},
        {"level26_object(16).png", 761, 173, 725, 0.9f},
        {"level26_object(17).png", 740, 591, 790, 0.9f},
        {"level26_object(18).png", 384, 600, 852, 0.9f},
        {"level26_object(19).png", 610, 181, 915, 0.9f}, // 2 left of object 9's icon in slot 9
        {"level26_object(20).png", 467, 600, 982, 0.5f},
    }},
};
