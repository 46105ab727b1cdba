#!/usr/bin/env bash
# A test program that crashes under Wine ends at once (no crash dialog to wait for: a waiting
# debugger makes this test reach its time-out), with a failing status, and its output names the
# test that crashed.
# Usage: plantage_test.sh WINE-RUN PLANTAGE.EXE
set -u
run=$1 exe=$2
out=$("$run" "$exe" 2>&1)
rc=$?
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
[ "$rc" != 0 ] || fail "the crashed program ended with status 0"
[[ "$out" == *"[ RUN      ] Plantage.EcritureAUneAdresseInterdite"* ]] || fail "the crashed test is not named"
[[ "$out" == *"Unhandled page fault on write access to 00000000"* ]] || fail "Wine's report of the fault is missing"
[[ "$out" != *"[  FAILED  ]"* && "$out" != *"[       OK ]"* ]] || fail "the program went on after the crash"
if [ "$fails" != 0 ]; then
  echo "status $rc, output:"
  echo "$out"
fi
[ "$fails" = 0 ]
