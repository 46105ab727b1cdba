#!/usr/bin/env bash
# The demo command refuses, with its own message and status and before building anything, to start
# without a display it can open or with a wrong argument.
# Usage: run_vocabox_test.sh SOURCE-DIR
set -u
top=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
free=
for n in $(seq 90 199); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then free=:$n; break; fi
done
fails=0
# Each case: expected status | text the output must hold | DISPLAY ("-" for unset) | arguments.
check() {
  local status=$1 text=$2 display=$3
  shift 3
  local out rc
  if [ "$display" = - ]; then
    out=$(env -u DISPLAY BUILD_DIR="$build" bash "$top/scripts/run-vocabox.sh" "$@" 2>&1)
  else
    out=$(DISPLAY=$display BUILD_DIR="$build" bash "$top/scripts/run-vocabox.sh" "$@" 2>&1)
  fi
  rc=$?
  if [ "$rc" != "$status" ] || [[ "$out" != *"$text"* ]]; then
    echo "FAIL: DISPLAY=$display run-vocabox.sh $*: status $rc (want $status), output: $out (want: $text)"
    fails=$((fails + 1))
  fi
  if [ -n "$(ls -A "$build")" ]; then
    echo "FAIL: DISPLAY=$display run-vocabox.sh $*: built before refusing"
    fails=$((fails + 1))
  fi
}
check 1 "no X display (DISPLAY is not set)" -
check 1 "the X display '$free' cannot be opened" "$free"
check 1 "the X display '$free' cannot be opened" "$free" --password secret
check 2 "--password needs a value" "$free" --password
check 2 "unknown argument '--mot'" "$free" --mot
check 0 "--password '' removes it." "$free" --help
echo "run-vocabox: $fails failed"
[ "$fails" = 0 ]
