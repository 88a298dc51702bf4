#!/usr/bin/env bash
# Configures and builds into ./build (or $ZEZAV_BUILD). Arguments go to cmake --build.
# ZEZAV_AVISOS_COMO_ERROS=ON (set by the CI) makes every warning in the project's code an error.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEZAV_BUILD:-$raiz/build}
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZEZAV_AVISOS_COMO_ERROS="${ZEZAV_AVISOS_COMO_ERROS:-OFF}" >/dev/null
cmake --build "$build" "$@"
