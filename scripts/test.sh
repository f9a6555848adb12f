#!/bin/sh
# Installs what is missing, then builds and tests the default and the sanitizer build, and runs the
# threading tests (host callbacks from several threads, the JVM hosts) under ThreadSanitizer.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for preset in default sanitize tsan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset"
done
