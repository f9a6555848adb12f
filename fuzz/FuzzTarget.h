#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The entry point of every fuzz target: libFuzzer calls it in the fuzzing build, the replay driver
// (ReplayMain.cpp) in every build. A crash, a sanitizer report or an abort() is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// A private scratch folder for the targets that write files, ending in "/", removed at exit; on
// /dev/shm when there is one, so that the syncs of atomic writes cost next to nothing.
const std::string& scratchFolder();

} // namespace fuzz
