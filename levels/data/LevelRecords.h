#pragma once
#include "levels/LevelData.h"
#include "levels/LevelTable.h"

// The compiled-in records, one per row of the level table (declared here so that each record file's
// constant has external linkage); reach them through levelDataFor() or a level class.
#define MIREVALE_DECLARE_RECORD(N) extern const LevelData kLevel##N;
MIREVALE_LEVELS(MIREVALE_DECLARE_RECORD)
#undef MIREVALE_DECLARE_RECORD
