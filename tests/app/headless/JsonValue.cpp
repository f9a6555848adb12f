/*
 * Reads one JSON text by recursive descent and lists the nodes of a parsed scene dump. A single
 * position moves forward through the text: parseValue looks at the next character and picks the
 * reader for that kind, and arrays and objects call it again for their elements. A false from any
 * reader passes straight up, and parse turns it into an empty result, so a half-filled value is
 * never handed out.
 */
#include "tests/app/headless/JsonValue.h"

#include <cstdlib>
#include <cstring>

namespace apptest {

namespace {

// Each reader fills a value that must be freshly made, because null and false rely on the default
// members. After a failure the position is not restored, so a parser serves for one attempt.
class Parser {
public:
    explicit Parser(const std::string& text) : m_text(text) {}

    bool parseWhole(JsonValue& value) {
        if (!parseValue(value))
            return false;
        skipBlanks();
        // Anything but blanks after the value is an error: "{} x" fails here.
        return m_at == m_text.size();
    }

private:
    void skipBlanks() {
        while (m_at < m_text.size() && std::strchr(" \t\r\n", m_text[m_at]))
            ++m_at;
    }
    bool take(char c) {
        skipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // Moves on only after a full match. Near the end of the text compare sees a shorter piece,
    // which cannot be equal. Letters after the word, as in "trueish", are left for the caller to
    // refuse.
    bool word(const char* w) {
        const std::size_t n = std::strlen(w);
        if (m_text.compare(m_at, n, w) != 0)
            return false;
        m_at += n;
        return true;
    }

    bool parseValue(JsonValue& value) {
        skipBlanks();
        if (m_at >= m_text.size())
            return false;
        const char c = m_text[m_at];
        if (c == '{')
            return parseObject(value);
        if (c == '[')
            return parseArray(value);
        if (c == '"') {
            value.type = JsonValue::Type::String;
            return parseString(value.string);
        }
        if (word("true")) {
            value.type = JsonValue::Type::Bool;
            value.boolean = true;
            return true;
        }
        if (word("false")) {
            value.type = JsonValue::Type::Bool;
            return true;
        }
        if (word("null"))
            return true;
        // Whatever is left must be a number; a stray character such as ']' fails there for want of
        // a digit.
        return parseNumber(value);
    }

    // Checks the shape before converting, since strtod alone would also take forms such as "inf"
    // or ".5". "-4.5e2" gives -450, while "1." and "2e" fail for missing digits.
    bool parseNumber(JsonValue& value) {
        const std::size_t start = m_at;
        auto digits = [&] {
            const std::size_t from = m_at;
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
                ++m_at;
            return m_at > from;
        };
        if (m_at < m_text.size() && m_text[m_at] == '-')
            ++m_at;
        if (!digits())
            return false;
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            if (!digits())
                return false;
        }
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            ++m_at;
            if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-'))
                ++m_at;
            if (!digits())
                return false;
        }
        value.type = JsonValue::Type::Number;
        value.number = std::strtod(m_text.substr(start, m_at - start).c_str(), nullptr);
        return true;
    }

    bool parseString(std::string& out) {
        ++m_at; // the opening quote
        while (m_at < m_text.size()) {
            // Unsigned matters for the control character test: as a signed char, a UTF-8 byte of
            // 0x80 or more would be negative and so be refused as below 0x20.
            const unsigned char c = static_cast<unsigned char>(m_text[m_at++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (m_at >= m_text.size())
                return false;
            const char e = m_text[m_at++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                // All four digits must be present before substr takes them.
                if (m_at + 4 > m_text.size())
                    return false;
                const std::string hex = m_text.substr(m_at, 4);
                char* end = nullptr;
                const long code = std::strtol(hex.c_str(), &end, 16);
                // end falls short when a character is not a hex digit, as in "00g1". Codes from
                // 0x80 up would need more than one UTF-8 byte, but only one is added below: "0009"
                // becomes a tab.
                if (end != hex.c_str() + 4 || code >= 0x80)
                    return false; // the dumps escape only control characters
                out += static_cast<char>(code);
                m_at += 4;
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    bool parseArray(JsonValue& value) {
        value.type = JsonValue::Type::Array;
        ++m_at;
        // An empty array has to be settled here, because the loop demands an element on each pass.
        // That also makes "[1,]" fail.
        if (take(']'))
            return true;
        do {
            JsonValue element;
            if (!parseValue(element))
                return false;
            value.array.push_back(std::move(element));
        } while (take(','));
        return take(']');
    }

    bool parseObject(JsonValue& value) {
        value.type = JsonValue::Type::Object;
        ++m_at;
        if (take('}'))
            return true;
        do {
            skipBlanks();
            std::string key;
            // parseString steps over the opening quote without looking at it, so the quote is
            // checked first.
            if (m_at >= m_text.size() || m_text[m_at] != '"' || !parseString(key) || !take(':'))
                return false;
            JsonValue element;
            // A repeated key is an error; emplace would otherwise keep the first value and drop
            // the second silently.
            if (!parseValue(element) || value.object.count(key))
                return false;
            value.object.emplace(std::move(key), std::move(element));
        } while (take(','));
        return take('}');
    }

    // Held by reference, so the text must outlive the parser; parse keeps both within one call.
    const std::string& m_text;
    std::size_t m_at = 0;
};

} // namespace

std::optional<JsonValue> JsonValue::parse(const std::string& text) {
    JsonValue value;
    Parser parser(text);
    if (!parser.parseWhole(value))
        return std::nullopt;
    return value;
}

// A node goes in before its children. The pointers lead into the tree itself and hold only while
// the root lives and is not changed.
void collectNodes(const JsonValue& node, std::vector<const JsonValue*>& out) {
    out.push_back(&node);
    // has() is false for anything but an object, so such values and nodes without children end the
    // recursion.
    if (node.has("children")) {
        for (const JsonValue& child : node["children"].array)
            collectNodes(child, out);
    }
}

} // namespace apptest
