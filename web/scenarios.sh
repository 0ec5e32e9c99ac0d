#!/usr/bin/env bash
# Plays every scenario script on the browser build's headless runner under node, each on a fresh data
# folder as the desktop's suite does, and prints one closing line.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$root/build-web/scenario-data
rm -rf "$work"
mkdir -p "$work"
export ROOT=$root WORK_ROOT=$work
run_one() {
  local script=$1 name
  name=${script#"$ROOT/tests/scenarios/"}; name=${name%.nws}
  if cmake -DGAME="$ROOT/web/node-game.sh" -DSCRIPT="$script" -DWORK="$WORK_ROOT/$name" \
       -P "$ROOT/tests/run_scenario.cmake" >"$WORK_ROOT/${name//\//_}.log" 2>&1; then
    echo "ok   $name"
  else
    echo "FAIL $name (log: $WORK_ROOT/${name//\//_}.log)"
  fi
}
export -f run_one
results=$(find "$root/tests/scenarios" -name '*.nws' | sort |
          xargs -P "$(nproc 2>/dev/null || echo 2)" -I{} bash -c 'run_one "$@"' _ {})
echo "$results" | grep '^FAIL' || true
passed=$(echo "$results" | grep -c '^ok' || true)
failed=$(echo "$results" | grep -c '^FAIL' || true)
echo "scenarios on the browser build under node: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
