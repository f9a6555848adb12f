#pragma once
#include <map>
#include <string>

namespace pugi {
class xml_document;
}

namespace engine {

// The top-level <dict> of an XML property list, read leniently: numbers from <real> or <integer>
// alike (text that is no number reads as 0), <true/> and <false/> as 1 and 0, strings as they are.
// Nested containers are kept only as present keys.
class PlistDictionary {
public:
    // Reads the text of a file already in memory; false with `error` set to a short reason when it is no
    // property list.
    bool loadText(const std::string& text, std::string& error);

    bool has(const std::string& key) const { return m_values.count(key) != 0; }
    // The number under key; 0 when missing or not a number.
    double number(const std::string& key) const;
    // The string under key; "" when missing.
    std::string string(const std::string& key) const;

private:
    struct Value {
        double number = 0;
        std::string text;
    };
    bool read(const pugi::xml_document& document, std::string& error);

    std::map<std::string, Value> m_values;
};

} // namespace engine
