#!/usr/bin/env bash
# The demo command refuses, with its own message and status and before building anything, to start
# without a display it can open, without the tool that checks the display, or with a wrong
# argument.
# Usage: run_vocabox_test.sh SOURCE-DIR
set -u
top=$1
build=$(mktemp -d)
free=
for n in $(seq 90 199); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then free=:$n; break; fi
done
# A PATH with every command of this one but xwininfo.
sans_xwininfo=$(mktemp -d)
trap 'rm -rf "$build" "$sans_xwininfo"' EXIT
IFS=: read -ra dossiers <<<"$PATH"
for d in "${dossiers[@]}"; do
  # A name met again keeps the link of the first folder, as the PATH would.
  [ -d "$d" ] && find "$d" -maxdepth 1 -mindepth 1 ! -name xwininfo -exec ln -s -t "$sans_xwininfo" {} + 2>/dev/null
done
fails=0
# Each case: expected status | text the output must hold | DISPLAY ("-" for unset) | arguments.
# PATH_ESSAI, when set, takes the place of the PATH.
check() {
  local status=$1 text=$2 display=$3
  shift 3
  local out rc
  if [ "$display" = - ]; then
    out=$(env -u DISPLAY BUILD_DIR="$build" PATH="${PATH_ESSAI:-$PATH}" bash "$top/scripts/run-vocabox.sh" "$@" 2>&1)
  else
    out=$(DISPLAY=$display BUILD_DIR="$build" PATH="${PATH_ESSAI:-$PATH}" bash "$top/scripts/run-vocabox.sh" "$@" 2>&1)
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
# Without xwininfo the display cannot be checked: the command names the tool, whatever the display.
PATH_ESSAI=$sans_xwininfo check 1 "the tool xwininfo (Debian package x11-utils)" "$free"
if [ -n "${DISPLAY:-}" ] && xwininfo -root >/dev/null 2>&1; then
  PATH_ESSAI=$sans_xwininfo check 1 "the tool xwininfo (Debian package x11-utils)" "$DISPLAY"
fi
echo "run-vocabox: $fails failed"
[ "$fails" = 0 ]
