#!/usr/bin/env bash
# The command line's promises: --version, and the exit codes --help lists (0 success, 1 a failed
# expectation or a fatal error, 2 a bad command line).
#   exit_codes.sh GAME WORK
set -uo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
printf 'wait 0.1\n' >"$work/pass.nws"
printf 'expect scene NoSuchScene\n' >"$work/fail.nws"
failed=0

expect() {  # CODE ARGS...: the game run with ARGS exits with CODE
  local want=$1; shift
  local got=0
  "$game" "$@" >"$work/out" 2>&1 || got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAILED: nightwake $* exited $got, not $want"; cat "$work/out"; failed=1
  fi
}

expect 0 --version
expect 0 --help
expect 0 --headless --data-dir "$work/d0" --script "$work/pass.nws"
expect 1 --headless --data-dir "$work/d1" --script "$work/fail.nws"
expect 2 --no-such-option
expect 2 --headless
expect 2 --headless --script "$work/missing.nws"
expect 2 --headless --data-dir "$work/d2" --script "$work/pass.nws" --scene NoSuchScene
expect 2 --headless --data-dir "$work/d3" --script "$work/pass.nws" --ads nonsense
expect 2 --headless --data-dir "$work/d4" --script "$work/pass.nws" --log-level loud
expect 2 --headless --data-dir "$work/d5" --script "$work/pass.nws" --seed minus-one

version=$("$game" --version)
[[ "$version" =~ ^nightwake\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "FAILED: --version printed '$version'"; failed=1; }
"$game" --help | grep -q "Exit codes: 0 success" || { echo "FAILED: --help does not list the exit codes"; failed=1; }
exit $failed
