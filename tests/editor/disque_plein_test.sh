#!/usr/bin/env bash
# The real program on a full disk: the test program (which starts vocabox.exe) runs with files
# limited to 16 KB, and the standard list it is given is 40 KB, so that the backup copy falls
# short as on a disk that runs out of space. No short backup may be left.
# Usage: disque_plein_test.sh WINE-RUN EDITOR_TESTS.EXE
set -u
run=$1 exe=$2
eval "$(grep '^export ' "$run")"
# The registry is kept by the Wine server: it must not run under the limit. A server started
# here must not hold ctest's output pipe (when this test runs alone, no server runs before it).
wineserver -p 60 </dev/null >/dev/null 2>&1
dossier=$(dirname "$exe")/disque_plein
rm -rf "$dossier" && mkdir -p "$dossier"
trap 'rm -rf "$dossier"' EXIT
liste=$dossier/std.dlm
for i in $(seq 1 4000); do printf 'mot%05d\r\n' "$i"; done >"$liste"
[ "$(stat -c %s "$liste")" -gt 32768 ] || { echo "FAIL: list too short"; exit 1; }
windows="Z:${liste//\//\\}"
out=$( (trap '' XFSZ; ulimit -f 16; VOCABOX_ESSAI_LISTE=$windows "$run" "$exe" \
  --gtest_filter='BanqueMots.LeProgrammeSurUnDisquePlein*') 2>&1)
rc=$?
echo "$out" | grep -E '^\[|Failure|Which|bytes|skipped' | head -40
[[ "$out" == *"[  PASSED  ] 1 test"* ]] && [[ "$out" != *"SKIPPED"* ]] || { echo "FAIL: status $rc"; exit 1; }
echo "disque_plein: passed"
