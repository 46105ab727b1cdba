#!/usr/bin/env bash
# Builds everything and runs the tests under a private Wine prefix.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
jobs=${JOBS:-$(nproc)}
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$jobs"

export WINEPREFIX=$build/wineprefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -f "$WINEPREFIX/.ready"
"$top/scripts/wine-prefix.sh" "$WINEPREFIX"
# One persistent wineserver for the whole run, holding none of this script's output.
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
cd "$build"
ctest --output-on-failure -j"$jobs" "$@"
