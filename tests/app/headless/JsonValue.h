#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace apptest {

// A parsed JSON value: enough of JSON to check the driver's one-line dumps (strict: a whole text, no trailing
// commas, escapes checked).
struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<JsonValue> array;
    std::map<std::string, JsonValue> object;

    // The parsed text, or nothing when it is not exactly one JSON value.
    static std::optional<JsonValue> parse(const std::string& text);
    bool has(const std::string& key) const { return type == Type::Object && object.count(key) > 0; }
    const JsonValue& operator[](const std::string& key) const { return object.at(key); }
    const JsonValue& operator[](std::size_t index) const { return array.at(index); }
};

// Every node of a scene dump, depth first, children in their order.
void collectNodes(const JsonValue& node, std::vector<const JsonValue*>& out);

} // namespace apptest
