#!/usr/bin/env bash
# Sets up, builds and starts the program from its laid-out program folder.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/scripts/setup.sh"
bash "$raiz/scripts/build.sh" --target zezav
exec "${ZEZAV_BUILD:-$raiz/build}/programa/zezav"
