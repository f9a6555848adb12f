/*
 * Records level 27 as constant data, from its background to the twenty objects and their icon
 * positions.
 */
#include "levels/data/LevelRecords.h"

// Gives the constant external linkage; without an earlier extern declaration, code in another
// source file could not refer to it.
extern const LevelData kLevel27;

const LevelData kLevel27{
    .number = 27,
    .background = "level_bg27.jpg",
    .upperPicture = "",
    .upperPlacement = UpperPlacement::Absent,
    .objects = {{
        {"level27_object(1).png", 1000, 547, 390, std::nullopt},
        {"level27_object(2).png", 41, 473, 453, 0.9f},
        {"level27_object(3).png", 806, 224, 512, std::nullopt},
        {"level27_object(4).png", 31, 245, 575, std::nullopt},
        {"level27_object(5).png", 934, 242, 650, std::nullopt},
        {"level27_object(6).png", 54, 209, 725, std::nullopt},
        {"level27_object(7).png", 596, 344, 790, std::nullopt},
        {"level27_object(8).png", 124, 302, 852, 0.9f},
        {"level27_object(9).png", 701, 418, 917, 0.9f},
        {"level27_object(10).png", 998, 170, 982, std::nullopt},
        {"level27_object(11).png", 348, 179, 390, 0.9f},
        {"level27_object(12).png", 892, 540, 453, 0.9f},
        {"level27_object(13).png", 289, 491, 512, 0.7f},
        {"level27_object(14).png", 478, 165, 575, 0.9f},
        {"level27_object(15).png", 955, 439, 650, 0.7f},
        {"level27_object(16).png", 360, 506, 725, 0.6f},
        {"level27_object(17).png", 283, 232, 790, 0.7f},
        {"level27_object(18).png", 595, 246, 852, 0.9f},
        {"level27_object(19).png", 475, 384, 917, std::nullopt},
        {"level27_object(20).png", 417, 344, 982, std::nullopt},
    }},
};
