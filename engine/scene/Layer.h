#pragma once
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

struct Touch;
class TouchDispatcher;

// A window-sized node that can take the touches no menu took, and the back key.
class Layer : public Node {
public:
    Layer(); // content size = window size, anchor (0.5, 0.5), anchor ignored for position
    ~Layer() override;
    const char* typeName() const override { return "Layer"; }
    // The engine layer's own set-up.
    bool init() override { return true; }

    // The touch switch: while on (and running) the layer gets began/moved/ended with every touch of
    // an event that no menu took, all in one call.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // The back-key switch: while on (and running, hidden or not) the layer gets onBackKey.
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    virtual void onTouchesBegan(const std::vector<Touch*>& /*touches*/) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& /*touches*/) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& /*touches*/) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& /*touches*/) {}
    // The engine layer's own back-key handling does nothing.
    virtual void onBackKey() {}

    void onEnter() override;
    void onExit() override;

private:
    friend class TouchDispatcher;
    void registerInput();
    void unregisterInput();

    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    // The dispatcher this layer is registered with, per kind; it clears them when it forgets the layer.
    TouchDispatcher* m_touchDispatcher = nullptr;
    TouchDispatcher* m_keypadDispatcher = nullptr;
};

} // namespace engine
