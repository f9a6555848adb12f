/*
 * Writes a node and everything below it as one nested JSON object, for the running scene or for a
 * given node. Each object holds the common members first, then those of the node's kind, then its
 * children, built by recursion into a single string that all the helpers append to.
 */
#include "app/headless/SceneDump.h"

#include "engine/base/Json.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

// The value must already be JSON text, since only the key is quoted here: key tag with value 7
// appends ,"tag":7. The leading comma means a member must already stand before it in the object.
void field(std::string& out, const char* key, const std::string& value) {
    out += ',';
    out += engine::json::quote(key);
    out += ':';
    out += value;
}

// The first matching kind in the chain decides the members, so a node that is both a Menu and a
// Layer is written as a Menu, without the touch and keypad members. The order of the tests
// therefore matters.
void typeFields(std::string& out, const engine::Node& node) {
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        field(out, "picture", engine::json::quote(sprite->getPictureName()));
    } else if (auto* label = dynamic_cast<const engine::Label*>(&node)) {
        field(out, "text", engine::json::quote(label->getString()));
        field(out, "font", engine::json::quote(label->getFontName()));
        field(out, "fontSize", engine::json::number(label->getFontSize()));
    } else if (auto* menu = dynamic_cast<const engine::Menu*>(&node)) {
        field(out, "enabled", engine::json::boolean(menu->isEnabled()));
    } else if (auto* layer = dynamic_cast<const engine::Layer*>(&node)) {
        field(out, "touchEnabled", engine::json::boolean(layer->isTouchEnabled()));
        field(out, "keypadEnabled", engine::json::boolean(layer->isKeypadEnabled()));
    } else if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node)) {
        field(out, "file", engine::json::quote(particles->getFileName()));
    }
    // Tested outside the chain, so an item gets these members whatever matched above.
    if (auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
        field(out, "enabled", engine::json::boolean(item->isEnabled()));
        field(out, "selected", engine::json::boolean(item->isSelected()));
        if (auto* image = dynamic_cast<const engine::MenuItemImage*>(item)) {
            const engine::Sprite* shown = image->getShownImage();
            // The picture member stays present as null when the item shows no image.
            field(out, "picture", shown ? engine::json::quote(shown->getPictureName()) : "null");
        }
    }
}

void appendNode(std::string& out, const engine::Node& node) {
    // The type is written by hand as the first member, which lets each later one start with a
    // comma.
    out += "{\"type\":";
    out += engine::json::quote(node.typeName());
    const std::string className = node.className();
    if (!className.empty())
        field(out, "class", engine::json::quote(className));
    field(out, "tag", std::to_string(node.getTag()));
    field(out, "z", std::to_string(node.getZOrder()));
    const engine::Vec2 position = node.getPosition();
    field(out, "position", engine::json::pair(position.x, position.y));
    const engine::Vec2 anchor = node.getAnchorPoint();
    field(out, "anchor", engine::json::pair(anchor.x, anchor.y));
    field(out, "scale", engine::json::pair(node.getScaleX(), node.getScaleY()));
    const engine::Size size = node.getContentSize();
    field(out, "size", engine::json::pair(size.width, size.height));
    const engine::Rect box = node.boundingBox();
    // Four numbers in the order x, y, width, height.
    field(out, "bbox",
          "[" + engine::json::number(box.origin.x) + "," + engine::json::number(box.origin.y) + "," +
              engine::json::number(box.size.width) + "," + engine::json::number(box.size.height) + "]");
    field(out, "visible", engine::json::boolean(node.isVisible()));
    field(out, "opacity", std::to_string(node.getOpacity()));
    typeFields(out, node);
    out += ",\"children\":[";
    bool first = true;
    // Children keep the order the node holds them in. A comma goes before each but the first, so a
    // node without children ends in an empty array.
    for (const engine::Node* child : node.getChildren()) {
        if (!first)
            out += ',';
        first = false;
        appendNode(out, *child);
    }
    out += "]}";
}

} // namespace

std::string SceneDump::node(const engine::Node& node) {
    std::string out;
    appendNode(out, node);
    return out;
}

std::string SceneDump::runningScene() {
    const engine::Scene* scene = engine::Director::instance().getRunningScene();
    // Without a running scene the result is the JSON word null, so the caller still gets valid
    // JSON.
    return scene ? node(*scene) : "null";
}
