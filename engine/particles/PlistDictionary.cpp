/*
 * Flattens the top-level dict of a property list into a map that number and string look up by key.
 * loadText parses the XML and read walks the dict's children, pairing each value element with the
 * key element before it. Text that is no XML leaves the previous values in place, while XML
 * without a dict clears them.
 */
#include "engine/particles/PlistDictionary.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// Lenient number: "770", "770.0", " 1e2 " read as numbers; anything else (a "__maxRadius__" placeholder,
// "nan", "inf", a number beyond a double) as 0.
double parseNumber(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || !std::isfinite(value))
        return 0;
    // Trailing blanks are allowed, but anything after them spoils the number: "12 " gives 12 and
    // "12px" gives 0.
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')
        ++end;
    return *end == '\0' ? value : 0;
}

} // namespace

bool PlistDictionary::loadText(const std::string& text, std::string& error) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) {
        error = "not an XML property list";
        return false;
    }
    return read(document, error);
}

bool PlistDictionary::read(const pugi::xml_document& document, std::string& error) {
    m_values.clear();
    const pugi::xml_node plist = document.child("plist");
    // A bare dict at the root is accepted only when there is no plist element at all.
    const pugi::xml_node dict = plist ? plist.child("dict") : document.child("dict");
    if (!dict) {
        error = "not an XML property list";
        return false;
    }
    std::string key;
    bool haveKey = false;
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        const char* name = node.name();
        if (std::strcmp(name, "key") == 0) {
            key = node.child_value();
            haveKey = true;
            continue;
        }
        // A value with no key before it is skipped, and of two keys in a row the later one counts.
        if (!haveKey)
            continue;
        haveKey = false;
        Value value;
        if (std::strcmp(name, "true") == 0) {
            value.number = 1;
        } else if (std::strcmp(name, "false") == 0) {
            value.number = 0;
        } else if (std::strcmp(name, "real") == 0 || std::strcmp(name, "integer") == 0 ||
                   std::strcmp(name, "string") == 0) {
            value.text = node.child_value();
            value.number = parseNumber(value.text.c_str());
        }
        // A repeated key keeps its last value. An element of another kind, such as an array, is
        // stored with number 0 and empty text, so has() still finds it.
        m_values[key] = std::move(value);
    }
    return true;
}

double PlistDictionary::number(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? 0 : found->second.number;
}

std::string PlistDictionary::string(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string() : found->second.text;
}

} // namespace engine
