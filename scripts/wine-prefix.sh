#!/usr/bin/env bash
# Makes a private 32-bit Wine prefix with the null graphics driver.
# Usage: wine-prefix.sh PREFIX_DIR  (an existing prefix is kept)
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -f "$prefix/.ready" ]; then exit 0; fi
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
wineboot -i </dev/null >"$prefix.log" 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >>"$prefix.log" 2>&1
wineserver -w
touch "$prefix/.ready"
