#pragma once
#include <string>

// Pieces of JSON text for one-line dumps (the scene, the game state, the persisted store).
namespace engine::json {

// A JSON string literal: quotes and backslashes escaped, control characters as \u00XX, UTF-8 passed through.
std::string quote(const std::string& text);
// A number with `digits` significant digits (9 by default, so floats read back exactly: 2e9 stays 2e+09);
// null when not finite.
std::string number(double value, int digits = 9);
std::string boolean(bool value);
// "[a,b]" of two numbers.
std::string pair(double a, double b);

} // namespace engine::json
