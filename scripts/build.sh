#!/usr/bin/env bash
# Configures and builds into ./build (or $ZEZAV_BUILD). Arguments go to cmake --build.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEZAV_BUILD:-$raiz/build}
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" "$@"
