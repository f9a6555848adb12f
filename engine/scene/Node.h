#pragma once
#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;
class Canvas;

// A node of the scene tree. The parent owns its children; the director owns the scenes.
// Re-entry: handlers running on a node may add or remove nodes anywhere; a removed node is
// exited at once and freed at the end of the frame, so nothing that is iterating sees it freed.
class Node {
public:
    Node();
    virtual ~Node(); // unschedules and stops its actions; children go with it
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Set-up run by create<T>(); a node whose init returns false is dropped.
    virtual bool init() { return true; }
    // The engine class, for diagnostics and dumps ("Node", "Sprite", "Layer", ...).
    virtual const char* typeName() const { return "Node"; }
    // The game's class name of a screen or overlay; empty for plain engine nodes.
    virtual const char* className() const { return ""; }

    // Adds a child at z-order z; among equal z the child added later is drawn later (on top).
    // Returns the child, still owned by this node. A tag other than -1 is set on the child.
    template <class T> T* addChild(std::unique_ptr<T> child, int z = 0, int tag = -1) {
        T* raw = child.get();
        addChildNode(std::unique_ptr<Node>(std::move(child)), z, tag);
        return raw;
    }
    void addChildNode(std::unique_ptr<Node> child, int z, int tag);
    // Detaches the child (exiting it when running); it is freed at the end of the frame.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    // Takes the child out of the tree and hands ownership back (exited when it was running).
    std::unique_ptr<Node> detachChild(Node* child);
    // The first child with this tag, or nullptr.
    Node* getChildByTag(int tag) const;
    // The children in drawing order (z-order, then order of adding); a copy, safe to iterate while the tree
    // changes.
    std::vector<Node*> getChildren() const;
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    int getZOrder() const { return m_zOrder; }

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    Vec2 getPosition() const { return m_position; }
    // Relative to the content size: (0.5, 0.5) is the middle.
    void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
    Vec2 getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const {
        return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    }
    // When on (scenes, layers, menus) the node's origin stays at its position whatever its anchor,
    // and the anchor is only the pivot of its scale.
    void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    virtual void setContentSize(Size size) { m_contentSize = size; }
    virtual Size getContentSize() const { return m_contentSize; }

    void setScale(float scale) { m_scaleX = m_scaleY = scale; }
    void setScale(float scaleX, float scaleY) {
        m_scaleX = scaleX;
        m_scaleY = scaleY;
    }
    void setScaleX(float scaleX) { m_scaleX = scaleX; }
    void setScaleY(float scaleY) { m_scaleY = scaleY; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // The x scale; use getScaleX/getScaleY when they differ.
    float getScale() const { return m_scaleX; }

    void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // This node and every ancestor are visible.
    bool isVisibleInTree() const;
    // 0 transparent to 255 opaque; applies to this node's own drawing only.
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(Color3 color) { m_color = color; }
    Color3 getColor() const { return m_color; }

    // Node space to parent space.
    Transform nodeToParentTransform() const;
    // Node space to world (scene root) space.
    Transform nodeToWorldTransform() const;
    Transform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
    // The box of (0, 0, content size) in the parent's coordinates, as the node stands now.
    Rect boundingBox() const;

    // True between onEnter and onExit: the node is in the running scene's tree.
    bool isRunning() const { return m_running; }
    // Entering the running tree: schedules start ticking, layers and menus register their input.
    virtual void onEnter();
    // Leaving it: stops this node's schedules and actions and unregisters its input; children first.
    virtual void onExit();

    // Calls fn every `interval` seconds (every frame when 0). Scheduling a key that is already
    // scheduled on this node keeps the pending entry and its due time.
    void schedule(const std::string& key, std::function<void(float)> fn, float interval = 0);
    // Calls fn once, `delay` seconds from now; scheduled again while pending it keeps its first due time.
    void scheduleOnce(const std::string& key, std::function<void(float)> fn, float delay);
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    virtual void update(float /*dt*/) {}

    // Starts an action on this node (it steps from the next frame on); returns it, owned by the engine.
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    std::size_t getNumberOfRunningActions() const;

    // Draws this node's own content (not its children) with the given world transform.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*world*/) {}
    // True when draw() paints every point of the box (0, 0, content size) fully opaque, whatever lies
    // beneath it, so that a renderer may leave out what it would hide.
    virtual bool coversBoxOpaquely() const { return false; }

private:
    std::vector<std::unique_ptr<Node>> m_children;
    Node* m_parent = nullptr;
    int m_zOrder = 0;
    int m_tag = -1;
    Vec2 m_position;
    Vec2 m_anchor;
    bool m_ignoreAnchor = false;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    bool m_visible = true;
    std::uint8_t m_opacity = 255;
    Color3 m_color;
    bool m_running = false;
};

} // namespace engine
