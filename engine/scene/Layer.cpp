#include "engine/scene/Layer.h"

#include "engine/director/Director.h"
#include "engine/director/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    setContentSize(Director::instance().getWinSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

Layer::~Layer() {
    unregisterInput();
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled)
        return;
    m_touchEnabled = enabled;
    if (!isRunning())
        return;
    if (enabled)
        Director::instance().getTouchDispatcher().addLayer(this);
    else if (m_touchDispatcher)
        m_touchDispatcher->removeLayer(this);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled == m_keypadEnabled)
        return;
    m_keypadEnabled = enabled;
    if (!isRunning())
        return;
    if (enabled)
        Director::instance().getTouchDispatcher().addKeypadLayer(this);
    else if (m_keypadDispatcher)
        m_keypadDispatcher->removeKeypadLayer(this);
}

void Layer::registerInput() {
    TouchDispatcher& dispatcher = Director::instance().getTouchDispatcher();
    if (m_touchEnabled)
        dispatcher.addLayer(this);
    if (m_keypadEnabled)
        dispatcher.addKeypadLayer(this);
}

void Layer::unregisterInput() {
    // Through the remembered dispatcher: the director may be going away while its scenes exit.
    if (m_touchDispatcher)
        m_touchDispatcher->removeLayer(this);
    if (m_keypadDispatcher)
        m_keypadDispatcher->removeKeypadLayer(this);
}

void Layer::onEnter() {
    // Registered before the children enter, so a parent layer is served before the layers it holds.
    registerInput();
    Node::onEnter();
}

void Layer::onExit() {
    Node::onExit();
    unregisterInput();
}

} // namespace engine
