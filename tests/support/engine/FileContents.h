#pragma once
#include <string>

namespace enginetest {

// The whole file's bytes; empty when it cannot be read.
std::string fileContents(const std::string& path);

} // namespace enginetest
