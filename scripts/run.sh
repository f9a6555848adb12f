#!/bin/sh
# Installs what is missing, builds, and opens the game in a window (arguments go to the program).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target mirevale placeholder_assets
exec build/default/app/mirevale "$@"
