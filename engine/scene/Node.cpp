#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/director/LiveDirector.h"
#include "engine/director/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Reserved timer key of scheduleUpdate; screens never use blanks in brackets as keys.
constexpr const char* kUpdateKey = "<update>";
} // namespace

Node::Node() = default;

Node::~Node() {
    if (Director* director = detail::liveDirector()) {
        director->getScheduler().unscheduleAll(this);
        director->getActionManager().removeAllActionsFromTarget(this);
    }
    for (auto& child : m_children)
        child->m_parent = nullptr;
}

void Node::addChildNode(std::unique_ptr<Node> child, int z, int tag) {
    if (!child)
        return;
    Node* raw = child.get();
    raw->m_parent = this;
    raw->m_zOrder = z;
    if (tag != -1)
        raw->m_tag = tag;
    // Kept sorted: after every child of a lower or equal z-order.
    auto at = std::upper_bound(m_children.begin(), m_children.end(), z,
                               [](int value, const std::unique_ptr<Node>& n) { return value < n->m_zOrder; });
    m_children.insert(at, std::move(child));
    if (m_running && !raw->m_running)
        raw->onEnter();
}

std::unique_ptr<Node> Node::detachChild(Node* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [child](const std::unique_ptr<Node>& n) { return n.get() == child; });
    if (it == m_children.end())
        return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    m_children.erase(it);
    owned->m_parent = nullptr;
    if (owned->m_running)
        owned->onExit();
    return owned;
}

void Node::removeChild(Node* child) {
    if (std::unique_ptr<Node> owned = detachChild(child))
        Director::instance().releaseLater(std::move(owned));
}

void Node::removeAllChildren() {
    std::vector<std::unique_ptr<Node>> children = std::move(m_children);
    m_children.clear();
    for (auto& child : children)
        child->m_parent = nullptr;
    for (auto& child : children) {
        if (child->m_running)
            child->onExit();
        Director::instance().releaseLater(std::move(child));
    }
}

void Node::removeFromParent() {
    if (m_parent)
        m_parent->removeChild(this);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : m_children) {
        if (child->m_tag == tag)
            return child.get();
    }
    return nullptr;
}

std::vector<Node*> Node::getChildren() const {
    std::vector<Node*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.push_back(child.get());
    return children;
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->m_parent) {
        if (!node->m_visible)
            return false;
    }
    return true;
}

Transform Node::nodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    // T(origin) * S(sx, sy) * T(-anchor), where the origin is the position, plus the anchor when it is
    // ignored.
    const float originX = m_position.x + (m_ignoreAnchor ? anchor.x : 0);
    const float originY = m_position.y + (m_ignoreAnchor ? anchor.y : 0);
    return {m_scaleX, 0, 0, m_scaleY, originX - m_scaleX * anchor.x, originY - m_scaleY * anchor.y};
}

Transform Node::nodeToWorldTransform() const {
    Transform world = nodeToParentTransform();
    for (const Node* node = m_parent; node; node = node->m_parent)
        world = node->nodeToParentTransform() * world;
    return world;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({{0, 0}, getContentSize()});
}

void Node::onEnter() {
    m_running = true;
    // A copy: enter handlers may add or remove children; those added meanwhile were entered by addChild.
    for (Node* child : getChildren()) {
        if (child->m_parent == this && !child->m_running)
            child->onEnter();
    }
}

void Node::onExit() {
    m_running = false;
    for (Node* child : getChildren()) {
        if (child->m_parent == this && child->m_running)
            child->onExit();
    }
    unscheduleAll();
    stopAllActions();
}

void Node::schedule(const std::string& key, std::function<void(float)> fn, float interval) {
    Director::instance().getScheduler().schedule(this, key, std::move(fn), interval, false);
}

void Node::scheduleOnce(const std::string& key, std::function<void(float)> fn, float delay) {
    Director::instance().getScheduler().schedule(this, key, std::move(fn), delay, true);
}

void Node::scheduleUpdate() {
    schedule(
        kUpdateKey, [this](float dt) { update(dt); }, 0);
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::unschedule(const std::string& key) {
    Director::instance().getScheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    Director::instance().getScheduler().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().getScheduler().isScheduled(this, key);
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    return Director::instance().getActionManager().addAction(std::move(action), this);
}

void Node::stopAllActions() {
    Director::instance().getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    Director::instance().getActionManager().removeAction(action);
}

std::size_t Node::getNumberOfRunningActions() const {
    return Director::instance().getActionManager().numberOfRunningActionsInTarget(this);
}

} // namespace engine
