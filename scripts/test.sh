#!/usr/bin/env bash
# Sets up, builds everything (tests and benchmarks included) and runs every test.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/scripts/setup.sh"
bash "$raiz/scripts/build.sh"
cd "${ZEZAV_BUILD:-$raiz/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
