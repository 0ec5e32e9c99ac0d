#!/usr/bin/env bash
# Two copies of the game on one data folder: the second refuses to start and says why, the first
# plays on and saves; once the first is gone (even killed) the folder is free again.
set -euo pipefail
game=$1 work=$2
rm -rf "$work" && mkdir -p "$work/data"
cat >"$work/short.nws" <<'NWS'
wait 5.1
expect scene Menu
NWS
fail() { echo "FAIL: $*"; exit 1; }

rounds=${NW_TWO_COPIES_ROUNDS:-20}
before=0 after=0
for ((i = 0; i < rounds; ++i)); do
  rm -f "$work/data/"*.txt
  # The language chosen at a random moment of each round (tenths of a millisecond of frame time run
  # fast: up to 600 s of game time is a few hundred milliseconds).
  printf 'wait 5.1\nwait %d\npress button_spanish\nwait 86400\n' $((RANDOM % 600)) >"$work/long.nws"
  "$game" --headless --dt 0.0001 --data-dir "$work/data" --script "$work/long.nws" >"$work/first.out" 2>&1 &
  first=$!
  # Wait until the first copy holds the folder's lock (looked up in /proc/locks: probing it with a
  # lock of our own could make the first copy find it taken).
  held() { grep -q "FLOCK .* $first " /proc/locks; }
  for ((t = 0; t < 1000; ++t)); do held && break; sleep 0.01; done
  held || { kill -9 $first; cat "$work/first.out"; fail "round $i: the first copy did not take the folder"; }
  if "$game" --headless --data-dir "$work/data" --script "$work/short.nws" >"$work/second.out" 2>&1; then
    kill -9 $first; fail "round $i: a second copy started on a folder in use"
  fi
  grep -q "another copy of Nightwake is using the data folder" "$work/second.out" ||
    { kill -9 $first; cat "$work/second.out"; fail "round $i: the refusal does not say why"; }
  # Kill the first at a moment of its own: the three files are whole or absent, save.txt last.
  sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
  kill -9 $first 2>/dev/null || true; wait $first 2>/dev/null || true
  if [ ! -e "$work/data/save.txt" ]; then before=$((before + 1)); else after=$((after + 1)); fi
  if [ -e "$work/data/save.txt" ]; then
    [ "$(cat "$work/data/save.txt")" = "1#SAVE-VALUE#0" ] || fail "round $i: save.txt is '$(cat "$work/data/save.txt")'"
    [ "$(cat "$work/data/survival.txt")" = "1#SAVE-VALUE#0" ] || fail "round $i: save.txt without survival.txt"
    [ -s "$work/data/notes.txt" ] || fail "round $i: save.txt without notes.txt"
  fi
done
# Free again after a kill: the next copy starts.
"$game" --headless --data-dir "$work/data" --script "$work/short.nws" >"$work/third.out" 2>&1 ||
  grep -q "expect scene" "$work/third.out" || { cat "$work/third.out"; fail "the folder stayed locked after a kill"; }
echo "two copies: $rounds rounds, every second copy refused; killed before the first launch finished $before times, after $after; no partial first launch"
