#!/usr/bin/env bash
# Writes one contact sheet per plug-in (every frame of sequences 0 to 5, in order) as
# OUTDIR/scene01.png ... OUTDIR/scene10.png (OUTDIR is made if missing; its parent must exist).
# Builds what is missing first and runs the sheet maker under the build's private Wine prefix.
# Usage: contact-sheets.sh OUTDIR
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 OUTDIR" >&2
  exit 2
fi
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  "$top/scripts/install-deps.sh"
  cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target planches_contact -j"${JOBS:-$(nproc)}" >/dev/null
# The sheet maker makes OUTDIR if missing (its parent must exist) and names the files it writes as
# OUTDIR was given.
"$build/wine-run.sh" "$build/tests/animation/planches_contact.exe" "$1"
