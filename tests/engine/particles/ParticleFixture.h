#pragma once
#include "tests/engine/particles/ParticleFiles.h"
#include "tests/support/engine/MediaTestSupport.h"

#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <string>

namespace mediatest {

// A small screen that runs particle systems from description files the test writes.
class Particles : public mediatest::SmallScreen {
protected:
    std::string writePlist(const std::string& name, const mediatest::PlistEntries& entries,
                           bool header = true) {
        const std::string path = writableDir() + name;
        mediatest::writeFile(path, mediatest::plistText(entries, header));
        return path;
    }

    // Runs a scene with the system at `where` (the middle of the screen unless told).
    engine::ParticleSystem* run(std::unique_ptr<engine::ParticleSystem> system,
                                engine::Vec2 where = {32, 24}) {
        auto scene = engine::Scene::create();
        system->setPosition(where);
        engine::ParticleSystem* raw = scene->addChild(std::move(system));
        engine::Director::instance().runWithScene(std::move(scene));
        return raw;
    }

    engine::ParticleSystem* runFile(const mediatest::PlistEntries& entries) {
        auto system = engine::ParticleSystem::create(writePlist("effect.plist", entries));
        EXPECT_NE(system, nullptr);
        return system ? run(std::move(system)) : nullptr;
    }

    engine::Image shot() { return render(*engine::Director::instance().getRunningScene()); }
};

} // namespace mediatest
