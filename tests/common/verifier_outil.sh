# Sourced by the shell tests of a tool of the build: `check STATUS TEXT ARG...` runs the tool
# ("$run" "$exe" ARG...) and counts a failure in `fails` when it ends with another status, when
# its output lacks TEXT, or when it crashed (Wine's report of an unhandled exception), whatever
# status that left. `outil` names the tool in the messages.
fails=0
check() {
  local status=$1 text=$2
  shift 2
  local out rc
  out=$("$run" "$exe" "$@" 2>&1)
  rc=$?
  if [ "$rc" != "$status" ] || [[ "$out" != *"$text"* ]] || [[ "$out" == *"wine: Unhandled "* ]]; then
    echo "FAIL: $outil $*: status $rc (want $status), output: $(head -20 <<<"$out") (want: $text)"
    fails=$((fails + 1))
  fi
}
