#!/usr/bin/env bash
# Sets up, builds and starts the program from its laid-out program folder. The program gets
# the build's configuration folder, whose zivuda.ini names the stand-in transmission library,
# so transmitting and printing receipts work end to end.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEZAV_BUILD:-$raiz/build}
bash "$raiz/scripts/setup.sh"
bash "$raiz/scripts/build.sh" --target zezav zezav_zivuda_substituto
export XDG_CONFIG_HOME="$build/config"
exec "$build/programa/zezav"
