#pragma once
#include <string>

namespace engine {

// A non-blocking message box: emits a `box TITLE | TEXT` effect; a front end may show it.
void showMessageBox(const std::string& text, const std::string& title);

} // namespace engine
