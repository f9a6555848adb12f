#pragma once
#include <string>

namespace enginetest {

// The folder NAME-PID of the temporary directory, made when missing, with a trailing slash: one per
// process, so that the same program running at once in another build tree of the machine never shares it.
std::string processFolder(const std::string& name);
// Every engine singleton reset, then what a test or a benchmark starts from: the placeholder assets on
// the search path (after `extraAssets`, when given), `writable` as the writable directory, and the
// shared GL view at 1024 x 768 with that design resolution, attached to the director.
void freshEngine(const std::string& writable, const std::string& extraAssets = {});
// The GL view as in a fresh process: none attached to the director, the shared one without a design
// resolution, so that the next renderer start launches the game instead of restarting its drawing.
void detachGLView();

} // namespace enginetest
