#!/usr/bin/env bash
# Builds vocabox, prepares a private Wine prefix (build/demo-prefix) holding a demo tutor set-up,
# and starts vocabox.exe, in French, on the X display.
# Usage: bash scripts/run-vocabox.sh [--password TEXT]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
jobs=${JOBS:-$(nproc)}

usage() {
  echo "usage: bash scripts/run-vocabox.sh [--password TEXT]"
  echo "  --password TEXT  sets the management password that vocabox asks for at start, and keeps it"
  echo "                   for the next runs; --password '' removes it."
}
set_password=0 password=
while [ $# -gt 0 ]; do
  case $1 in
    --password)
      if [ $# -lt 2 ]; then
        echo "run-vocabox: --password needs a value (--password '' removes the password)" >&2
        exit 2
      fi
      set_password=1 password=$2
      shift 2 ;;
    --password=*) set_password=1 password=${1#--password=}; shift ;;
    -h | --help) usage; exit 0 ;;
    *) echo "run-vocabox: unknown argument '$1'" >&2; usage >&2; exit 2 ;;
  esac
done

# The display first, so that nobody waits for a build that cannot be shown.
if [ -z "${DISPLAY:-}" ]; then
  echo "run-vocabox: no X display (DISPLAY is not set). vocabox.exe is a windowed program:" >&2
  echo "run this command in a graphical session, or set DISPLAY to a running X server." >&2
  exit 1
fi
"$top/scripts/install-deps.sh"
if ! command -v xwininfo >/dev/null 2>&1; then
  echo "run-vocabox: cannot check the X display '$DISPLAY': the tool xwininfo (Debian package x11-utils)" >&2
  echo "is not on the PATH. Install it, or add its folder to the PATH." >&2
  exit 1
fi
if ! xwininfo -root >/dev/null 2>&1; then
  echo "run-vocabox: the X display '$DISPLAY' cannot be opened (no X server there, or no access to it)." >&2
  exit 1
fi

cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$jobs" --target vocabox demo_setup

# The demo prefix keeps Wine's X11 graphics driver (the test prefix uses the null one). Wine runs
# in French, so that the system's own buttons and texts (message boxes' "Oui", "Non") are French,
# with Unix file names read as UTF-8, so that accented bank and folder names work.
export WINEPREFIX=$build/demo-prefix WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
wine_fr() { BUILD_DIR=$build "$top/scripts/wine-french.sh" wine "$@"; }
if [ ! -f "$WINEPREFIX/.ready" ]; then
  echo "Preparing the Wine prefix $WINEPREFIX ..."
fi
"$top/scripts/wine-prefix.sh" --display "$WINEPREFIX"
# Course models with their banks and the standard bank, made by the project's own code;
# made once, so that a teacher's changes stay from one run to the next.
if [ ! -f "$WINEPREFIX/.demo" ]; then
  wine_fr "$build/editor/demo_setup.exe" 'C:\DemoDactylune' </dev/null
  touch "$WINEPREFIX/.demo"
fi
if [ "$set_password" = 1 ]; then
  wine_fr "$build/editor/demo_setup.exe" --password "$password" </dev/null
fi

echo "Starting vocabox.exe on $DISPLAY (demo set-up in $WINEPREFIX/drive_c/DemoDactylune)"
# Wine's diagnostics of the window system are kept, to tell whether the program could show itself.
log=$build/vocabox.log
set +e
WINEDEBUG=${WINEDEBUG},err+winediag wine_fr "$build/editor/vocabox.exe" </dev/null 2>"$log"
status=$?
set -e
if [ "$status" -ne 0 ] || grep -q "nodrv_CreateWindow" "$log"; then
  echo "run-vocabox: vocabox.exe could not start on the display '$DISPLAY' (status $status)." >&2
  echo "What Wine said (also in $log):" >&2
  sed 's/^/  /' "$log" | head -20 >&2
  exit 1
fi
