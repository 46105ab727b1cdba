#!/usr/bin/env bash
# Runs a command (wine, or a script that runs it) with Wine in French and Unix file names read as
# UTF-8, on any Debian machine. Usage: wine-french.sh COMMAND [ARG...]
#
# Wine takes its language (the system's own buttons "Oui" and "Non", its messages) from the locale
# named in LC_ALL, and the character set of Unix file names from the C library's locale. A French
# locale that the C library does not have (a bare Debian has only C, C.UTF-8 and POSIX) leaves that
# character set at 7-bit ASCII: accented names ("Leçon", "École d'été") are listed garbled and
# cannot be made or opened. On such a machine the name fr_FR.UTF-8 is given the C library's data of
# C.UTF-8, which every Debian machine has, in a folder of locales of the build's own (LOCPATH); only
# its name and its UTF-8 character set matter to Wine, which keeps its own tables of the French
# language and formats.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
utf8() { [ "$(LC_ALL=fr_FR.UTF-8 locale charmap 2>/dev/null)" = UTF-8 ]; }
if ! utf8; then
  for c_utf8 in /usr/lib/locale/C.utf8 /usr/lib/locale/C.UTF-8; do
    if [ -f "$c_utf8/LC_CTYPE" ]; then
      mkdir -p "$build/locales"
      ln -sfn "$c_utf8" "$build/locales/fr_FR.UTF-8"
      export LOCPATH=$build/locales
      break
    fi
  done
  if ! utf8; then
    echo "wine-french: neither a French locale (fr_FR.UTF-8) nor the C.UTF-8 locale's folder is on this" >&2
    echo "machine: Wine reads file names as 7-bit ASCII, and accented names will not work." >&2
  fi
fi
exec env LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 "$@"
