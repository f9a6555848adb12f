#pragma once
#include "engine/scene/Create.h"
#include "engine/scene/Scene.h"
#include "levels/LevelLayer.h"
#include "shell/SceneFactory.h"

#include <memory>

// The per-level class recipe: the record of level N, and the class's own scene and create.
template <class Level, int N> class LevelClass : public LevelLayer {
public:
    LevelClass() : LevelLayer(*levelDataFor(N)) {}
    // A new layer of this level, set up; nullptr when the set-up fails.
    static std::unique_ptr<Level> create() { return engine::create<Level>(); }
    // A new scene whose only child is a new layer of this level; nullptr when the layer cannot be set
    // up, so that the caller stays on its current screen.
    static std::unique_ptr<engine::Scene> scene() {
        std::unique_ptr<engine::Scene> scene = makeAnchoredScene();
        std::unique_ptr<Level> layer = create();
        if (!layer) {
            return nullptr;
        }
        scene->addChild(std::move(layer));
        return scene;
    }
};

class Hidden_level1 : public LevelClass<Hidden_level1, 1> {
public:
    const char* className() const override { return "Hidden_level1"; }
};

class Hidden_level2 : public LevelClass<Hidden_level2, 2> {
public:
    const char* className() const override { return "Hidden_level2"; }
};

class Hidden_level3 : public LevelClass<Hidden_level3, 3> {
public:
    const char* className() const override { return "Hidden_level3"; }
};

class Hidden_level4 : public LevelClass<Hidden_level4, 4> {
public:
    const char* className() const override { return "Hidden_level4"; }
};

class Hidden_level5 : public LevelClass<Hidden_level5, 5> {
public:
    const char* className() const override { return "Hidden_level5"; }
};

class Hidden_level6 : public LevelClass<Hidden_level6, 6> {
public:
    const char* className() const override { return "Hidden_level6"; }
};

class Hidden_level7 : public LevelClass<Hidden_level7, 7> {
public:
    const char* className() const override { return "Hidden_level7"; }
};

class Hidden_level8 : public LevelClass<Hidden_level8, 8> {
public:
    const char* className() const override { return "Hidden_level8"; }
};

class Hidden_level9 : public LevelClass<Hidden_level9, 9> {
public:
    const char* className() const override { return "Hidden_level9"; }
};

class Hidden_level10 : public LevelClass<Hidden_level10, 10> {
public:
    const char* className() const override { return "Hidden_level10"; }
};
