#pragma once
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "levels/LevelLayer.h"
#include "levels/data/LevelRecords.h"
#include "shell/SceneFactory.h"

#include <memory>

// The level class recipe: the level scene bound at compile time to one record, with the class's own
// scene and create.
template <class Level, const LevelData& Record> class LevelClass : public LevelLayer {
public:
    LevelClass() : LevelLayer(Record) {}
    // A new layer of this level, set up; nullptr when the set-up fails.
    static std::unique_ptr<Level> create() { return engine::create<Level>(); }
    // A new scene whose only child is a new layer of this level; nullptr when the layer cannot be set up.
    static std::unique_ptr<engine::Scene> scene() { return makeScreenScene<Level>(); }
};

// Hidden_level1 to Hidden_level30, one per row of the level table.
#define MIREVALE_LEVEL_CLASS(N)                                                                              \
    class Hidden_level##N final : public LevelClass<Hidden_level##N, kLevel##N> {                            \
    public:                                                                                                  \
        const char* className() const override { return "Hidden_level" #N; }                                 \
    };
MIREVALE_LEVELS(MIREVALE_LEVEL_CLASS)
#undef MIREVALE_LEVEL_CLASS
