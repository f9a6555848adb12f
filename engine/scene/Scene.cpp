#include "engine/scene/Scene.h"

#include "engine/director/Director.h"
#include "engine/scene/Create.h"
#include "engine/textures/TextureCache.h"

namespace engine {

Scene::Scene() : m_namingMark(Director::instance().getTextureCache().namingMark()) {
    setContentSize(Director::instance().getWinSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

const char* Scene::className() const {
    for (Node* child : getChildren()) {
        const char* name = child->className();
        if (name && *name)
            return name;
    }
    return "";
}

std::unique_ptr<Scene> Scene::create() {
    return engine::create<Scene>();
}

} // namespace engine
