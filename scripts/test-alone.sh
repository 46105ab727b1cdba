#!/usr/bin/env bash
# Runs every ctest test of an existing build alone, as `ctest --test-dir build -R '^NAME$'` runs
# it, each with no Wine server running beforehand: a test that needs the tests' Wine prefix or
# another test, or that leaves a process holding ctest's output, fails or hangs here. Run it after
# a build (bash scripts/test.sh), never while the tests run: it stops the server of the tests'
# Wine prefix before each test.
# Usage: test-alone.sh [ctest -R pattern]   (default: every test)
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
if [ ! -f "$build/CTestTestfile.cmake" ]; then
  echo "test-alone: no tests in $build: build first (bash scripts/test.sh)" >&2
  exit 2
fi
export WINEPREFIX=$build/wineprefix WINEARCH=win32 WINEDEBUG=-all
# A hang is told from a slow test by a time-out well above the longest test's own.
limit=${TEST_ALONE_TIMEOUT:-150}
mapfile -t names < <(ctest --test-dir "$build" -N ${1:+-R "$1"} | sed -n 's/^ *Test *#[0-9]*: //p')
if [ ${#names[@]} -eq 0 ]; then
  echo "test-alone: no test matches '${1:-}'" >&2
  exit 2
fi
failed=()
for name in "${names[@]}"; do
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  start=$SECONDS
  timeout "$limit" ctest --test-dir "$build" --output-on-failure -R "^$name\$" >"$build/test-alone.log" 2>&1
  rc=$?
  if [ "$rc" = 124 ]; then
    cp "$build/test-alone.log" "$build/test-alone-$name.log"
    echo "$name: did not end within $limit s (ctest's output in $build/test-alone-$name.log)"
    failed+=("$name")
  elif [ "$rc" != 0 ]; then
    echo "$name: FAILED, status $rc"
    sed 's/^/  /' "$build/test-alone.log" | tail -30
    failed+=("$name")
  else
    echo "$name: passed alone ($((SECONDS - start)) s)"
  fi
done
wineserver -k >/dev/null 2>&1
rm -f "$build/test-alone.log"
if [ ${#failed[@]} -ne 0 ]; then
  echo "test-alone: ${#failed[@]} of ${#names[@]} failed alone: ${failed[*]}"
  exit 1
fi
echo "test-alone: all ${#names[@]} tests passed alone"
