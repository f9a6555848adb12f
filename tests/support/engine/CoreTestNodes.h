#pragma once
#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/scene/Create.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/engine/EngineFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace coretest {

// What a probe node lived through, kept outside it so it can be read after the node is gone.
struct Life {
    int enters = 0;
    int exits = 0;
    bool destroyed = false;
};

// A node that reports its enters, exits and destruction.
class ProbeNode : public engine::Node {
public:
    explicit ProbeNode(std::shared_ptr<Life> life) : m_life(std::move(life)) {}
    ~ProbeNode() override { m_life->destroyed = true; }
    void onEnter() override {
        ++m_life->enters;
        Node::onEnter();
    }
    void onExit() override {
        ++m_life->exits;
        Node::onExit();
    }

private:
    std::shared_ptr<Life> m_life;
};

// A screen-like child that names the scene it is in.
class NamedNode : public engine::Node {
public:
    explicit NamedNode(const char* name) : m_name(name) {}
    const char* className() const override { return m_name; }

private:
    const char* m_name;
};

inline std::unique_ptr<ProbeNode> probe(const std::shared_ptr<Life>& life) {
    return std::make_unique<ProbeNode>(life);
}

// A scene holding one named child, as the screens build theirs.
inline std::unique_ptr<engine::Scene> namedScene(const char* name) {
    auto scene = engine::Scene::create();
    scene->addChild(std::make_unique<NamedNode>(name));
    return scene;
}

// Runs a new empty scene and returns it.
inline engine::Scene* runEmptyScene() {
    auto scene = engine::Scene::create();
    engine::Scene* raw = scene.get();
    engine::Director::instance().runWithScene(std::move(scene));
    return raw;
}

// Runs a step function of the test on its target every frame; never ends on its own.
class CallEveryStep : public engine::Action {
public:
    explicit CallEveryStep(std::function<void(engine::Node*)> fn) : m_fn(std::move(fn)) {}
    void step(float) override { m_fn(m_target); }
    bool isDone() const override { return false; }
    std::unique_ptr<Action> clone() const override { return std::make_unique<CallEveryStep>(m_fn); }

private:
    std::function<void(engine::Node*)> m_fn;
};

// A fresh engine running an empty scene that holds one plain node.
class NodeInRunningScene : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runEmptyScene();
        node = scene->addChild(std::make_unique<engine::Node>());
    }
    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

} // namespace coretest
