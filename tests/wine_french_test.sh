#!/usr/bin/env bash
# The demo's French Wine (scripts/wine-french.sh) keeps the French language and reads Unix file
# names as UTF-8, also on a machine without a French system locale: a folder named on the Windows
# side "École d'été" is made under that Unix name, and accented Unix names are listed as they are.
# Usage: wine_french_test.sh WINE-FRENCH WINE-RUN DEMO_SETUP.EXE
set -u
french=$1 run=$2 exe=$3
export BUILD_DIR=$(dirname "$run")
work=$(mktemp -d)
trap 'rm -rf "$work"; "$run" reg delete "HKCU\\Software\\ABV" /f >/dev/null 2>&1' EXIT
windows="Z:${work//\//\\}"
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

# Wine's own messages in French.
out=$(bash "$french" "$run" cmd /c type 'Z:\nowhere.txt' 2>&1)
[[ "$out" == *"Fichier introuvable."* ]] || fail "Wine's messages are not in French: $out"

# A folder and its files made from Windows names with accents.
out=$(bash "$french" "$run" "$exe" "$windows\\École d'été" 2>&1) || fail "demo_setup into École d'été: $out"
[ -f "$work/École d'été/Banques/dlbm1.dlm" ] || fail "no 'École d'été/Banques/dlbm1.dlm'; the folder holds: $(ls "$work")"

# Accented Unix names listed as they are (cmd writes them in the ANSI code page, 1252).
touch "$work/Leçon.dlm"
out=$(bash "$french" "$run" cmd /c dir /b "$windows" 2>&1 | tr -d '\r' | iconv -f CP1252 -t UTF-8)
want=$(printf '%s\n' "École d'été" Leçon.dlm | sort)
[ "$(sort <<<"$out")" = "$want" ] || fail "the folder is listed as: $out"

echo "wine_french: $fails failed"
[ "$fails" = 0 ]
