#pragma once
#include <string>

namespace engine {

// A non-blocking message box: emits a `box TITLE | TEXT` effect; a front end may show it. Where no front
// end shows boxes (under a Java host), each also goes to the platform log: info, tag "MessageBox",
// "TITLE | TEXT".
void showMessageBox(const std::string& text, const std::string& title);
// Whether boxes also go to the platform log; the JNI layer turns it on while it holds a Java VM.
void setMessageBoxesToPlatformLog(bool on);

} // namespace engine
