#!/usr/bin/env bash
# Makes a private 32-bit Wine prefix. Usage: wine-prefix.sh [--display] PREFIX_DIR
#   --display  keeps Wine's X11 graphics driver (the demo's prefix shows windows); without it the
#              prefix uses the null driver, for the tests.
# An existing prefix is kept. Every prefix gets Wine's own fonts in its Fonts folder: without them
# Wine draws the dialogs' "MS Sans Serif" with a wider system font and cuts their labels short.
# In every prefix Wine's crash dialog is off: a program that crashes gets its report (the fault and
# a backtrace) on its own output and ends at once with a failing status, instead of waiting for
# someone to close the debugger's window (which the null driver never shows).
set -euo pipefail
driver=null
if [ "${1:-}" = --display ]; then driver=x11; shift; fi
prefix=$1
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

install_fonts() {
  local fonts=$prefix/drive_c/windows/Fonts dir
  [ -f "$fonts/sserife.fon" ] && return 0
  for dir in /usr/share/wine/fonts /usr/lib/wine/fonts /usr/local/share/wine/fonts; do
    if [ -f "$dir/sserife.fon" ]; then
      mkdir -p "$fonts"
      cp "$dir"/* "$fonts"/
      return 0
    fi
  done
  echo "wine-prefix: Wine's own fonts (sserife.fon, Debian package fonts-wine) are not installed;" >&2
  echo "dialogs will show with a substitute font and some labels may be cut short." >&2
}

# Read from the registry file itself, so that an older prefix gets the setting too.
no_crash_dialog() {
  grep -q '^"ShowCrashDialog"=dword:00000000' "$prefix/user.reg" 2>/dev/null && return 0
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >>"$prefix.log" 2>&1
}

if [ -f "$prefix/.ready" ]; then
  install_fonts
  no_crash_dialog
  exit 0
fi
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
wineboot -i </dev/null >"$prefix.log" 2>&1
if [ "$driver" = null ]; then
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >>"$prefix.log" 2>&1
fi
no_crash_dialog
wineserver -w
install_fonts
touch "$prefix/.ready"
