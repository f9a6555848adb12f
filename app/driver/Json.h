#pragma once
#include <string>

// Pieces of JSON text for the driver's one-line dumps.
namespace json {

// A JSON string literal: quotes, backslashes and control characters escaped, UTF-8 passed through.
std::string quote(const std::string& text);
// A number with 9 significant digits, so floats read back exactly (2e9 stays 2e+09); null when not finite.
std::string number(double value);
std::string boolean(bool value);
// "[a,b]" of two numbers.
std::string pair(double a, double b);

} // namespace json
