#!/bin/sh
# Installs what is missing, then builds and tests the default and the sanitizer build, and runs the
# threading tests (host callbacks from several threads, the JVM hosts) under ThreadSanitizer. The fuzz
# targets' seeds and crash inputs are replayed as tests in every build, and each target is fuzzed for a
# fixed time under the sanitizers (clang, which install-deps.sh installs).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for preset in default sanitize tsan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  # A test that fails is run once more on its own, and the run fails only if it fails again; both runs
  # are printed, so a test that needed the second run shows as failed in the first.
  if ! ctest --preset "$preset"; then
    echo "test.sh: running the failed tests of the $preset build once more"
    ctest --preset "$preset" --rerun-failed
  fi
done
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
fuzz/run.sh build/fuzz 25
