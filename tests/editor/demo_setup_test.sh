#!/usr/bin/env bash
# The demo set-up program: the folder it fills, and the management password it sets and removes
# through the editor's own password store.
# Usage: demo_setup_test.sh WINE-RUN DEMO_SETUP.EXE
set -u
run=$1 exe=$2
work=$(mktemp -d)
trap 'rm -rf "$work"; "$run" reg delete "HKCU\\Software\\ABV" /f >/dev/null 2>&1' EXIT
folder="Z:${work//\//\\}\\Demo"
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
bytes() { od -An -tx1 -v "$1" | tr -d ' \n'; }

out=$("$run" "$exe" "$folder" 2>&1) || fail "demo_setup FOLDER: $out"
[ "$(ls "$work/Demo/Modeles" | grep -c '\.dms$')" = 3 ] || fail "not three course models: $(ls "$work/Demo/Modeles")"
for bank in animaux fruits debutant dlbm1; do
  for ext in dlm dal dim; do
    [ -s "$work/Demo/Banques/$bank.$ext" ] || fail "no $bank.$ext"
  done
done

drs=$work/Demo/Usagers/GESTION.DRS
out=$("$run" "$exe" --password Secret 2>&1) || fail "--password Secret: $out"
[[ "$out" == *"management password set"* ]] || fail "--password Secret says: $out"
# Scrambled: a 4-byte length then as many bytes, none of them the password in clear.
[ "$(bytes "$drs" | cut -c1-8)" = 06000000 ] && [ "$(stat -c %s "$drs")" = 10 ] || fail "GESTION.DRS: $(bytes "$drs")"
grep -q Secret "$drs" && fail "the password is in clear in GESTION.DRS"
# Set again over the read-only file, then removed.
out=$("$run" "$exe" --password Autre 2>&1) || fail "--password Autre over a read-only file: $out"
[ "$(bytes "$drs" | cut -c1-8)" = 05000000 ] || fail "GESTION.DRS after Autre: $(bytes "$drs")"
out=$("$run" "$exe" --password '' 2>&1) || fail "--password '': $out"
[[ "$out" == *"no management password any more"* ]] || fail "--password '' says: $out"
[ "$(bytes "$drs")" = 00000000 ] || fail "GESTION.DRS after removal: $(bytes "$drs")"

out=$("$run" "$exe" 2>&1)
[ $? = 2 ] && [[ "$out" == *"demo_setup --password TEXT"* ]] || fail "no argument: $out"
echo "demo_setup: $fails failed"
[ "$fails" = 0 ]
