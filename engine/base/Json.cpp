/*
 * Builds small JSON fragments as strings; callers supply the surrounding objects and commas.
 */
#include "engine/base/Json.h"

#include <cmath>
#include <cstdio>

namespace engine::json {

std::string quote(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes from 0x80 up don't turn negative and pass the control
    // character test below.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// With 9 digits 0.1 gives "0.1" and 1234567890 gives "1.23456789e+09".
std::string number(double value, int digits) {
    if (!std::isfinite(value))
        return "null";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

std::string boolean(bool value) {
    return value ? "true" : "false";
}

std::string pair(double a, double b) {
    return "[" + number(a) + "," + number(b) + "]";
}

} // namespace engine::json
