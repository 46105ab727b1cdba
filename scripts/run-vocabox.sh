#!/usr/bin/env bash
# Builds vocabox, prepares a private Wine prefix (build/demo-prefix) holding a demo tutor set-up,
# and starts vocabox.exe on the X display. Usage: bash scripts/run-vocabox.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}

"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target vocabox demo_setup

if [ -z "${DISPLAY:-}" ]; then
  echo "run-vocabox: no X display (DISPLAY is not set). vocabox.exe is a windowed program:" >&2
  echo "run this command in a graphical session, or set DISPLAY to a running X server." >&2
  exit 1
fi
if command -v xwininfo >/dev/null && ! xwininfo -root >/dev/null 2>&1; then
  echo "run-vocabox: the X display '$DISPLAY' cannot be opened." >&2
  exit 1
fi

# The demo prefix uses Wine's ordinary X11 graphics driver (the test prefix uses the null one).
export WINEPREFIX=$build/demo-prefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/.ready" ]; then
  echo "Preparing the Wine prefix $WINEPREFIX ..."
  rm -rf "$WINEPREFIX"
  wineboot -i </dev/null >"$build/demo-prefix.log" 2>&1
  wineserver -w
  touch "$WINEPREFIX/.ready"
fi
# Course models with their banks and the standard bank, made by the project's own code;
# made once, so that a teacher's changes stay from one run to the next.
if [ ! -f "$WINEPREFIX/.demo" ]; then
  wine "$build/editor/demo_setup.exe" 'C:\DemoDactylune' </dev/null
  touch "$WINEPREFIX/.demo"
fi

echo "Starting vocabox.exe on $DISPLAY (demo set-up in $WINEPREFIX/drive_c/DemoDactylune)"
wine "$build/editor/vocabox.exe" </dev/null
