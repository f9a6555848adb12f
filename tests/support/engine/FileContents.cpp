/*
 * Reads a file in binary mode through stream iterators, so a stream that failed to open simply
 * yields no bytes.
 */
#include "tests/support/engine/FileContents.h"

#include <fstream>
#include <iterator>

namespace enginetest {

std::string fileContents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace enginetest
