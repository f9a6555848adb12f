/*
 * Describes level 5, including an upper picture that is placed by explicit coordinates instead of
 * being absent or centred.
 */
#include "levels/data/LevelRecords.h"

// levelDataFor(5) returns this record because it stands fifth in kRecords; the lookup does not
// read .number, so the two must be kept in step by hand. The Parked placement goes together with
// upperParkedX and upperParkedY, which must stay between upperPlacement and objects, because
// designated members follow declaration order.
const LevelData kLevel5{
    .number = 5,
    .background = "level_bg5.jpg",
    // Level 2's picture, loaded but parked far off-screen so it is never seen.
    .upperPicture = "Upper_Level2.png",
    .upperPlacement = UpperPlacement::Parked,
    .upperParkedX = 2e9f,
    .upperParkedY = 2e8f,
    .objects = {{
        {"level5_object(1).png", 994, 629, 390, std::nullopt},
        {"level5_object(2).png", 98, 526, 453, std::nullopt},
        {"level5_object(3).png", 569, 600, 512, 0.9f},
        {"level5_object(4).png", 442, 355, 575, 0.9f},
        {"level5_object(5).png", 465, 600, 650, 0.9f},
        {"level5_object(6).png", 28, 539, 725, 0.9f},
        {"level5_object(7).png", 643, 600, 790, std::nullopt},
        {"level5_object(8).png", 728, 505, 852, 0.9f},
        {"level5_object(9).png", 535, 556, 917, std::nullopt},
        {"level5_object(10).png", 686, 492, 982, std::nullopt},
        {"level5_object(11).png", 483, 449, 390, std::nullopt},
        {"level5_object(12).png", 501, 619, 453, std::nullopt},
        {"level5_object(13).png", 495, 504, 512, std::nullopt},
        {"level5_object(14).png", 751, 440, 575, std::nullopt},
        {"level5_object(15).png", 830, 571, 650, std::nullopt},
        {"level5_object(16).png", 210, 207, 725, std::nullopt},
        {"level5_object(17).png", 876, 600, 790, 0.9f},
        {"level5_object(18).png", 362, 225, 852, 0.6f},
        {"level5_object(19).png", 916, 596, 917, 0.9f},
        {"level5_object(20).png", 316, 640, 982, std::nullopt},
    }},
};
