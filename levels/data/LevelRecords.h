#pragma once
#include "levels/LevelData.h"

// Compiled-in records, one per level; reach them through levelDataFor().
extern const LevelData kLevel1;
extern const LevelData kLevel2;
extern const LevelData kLevel3;
extern const LevelData kLevel4;
extern const LevelData kLevel5;
extern const LevelData kLevel6;
extern const LevelData kLevel7;
extern const LevelData kLevel8;
extern const LevelData kLevel9;
extern const LevelData kLevel10;
