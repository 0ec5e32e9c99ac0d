#!/usr/bin/env bash
# The 3D view drawn at half the screen's resolution leaves the interface sharp: the look hint's letters,
# drawn over the view, match those of a full-resolution run, where letters scaled up with the view
# would differ by far more. Then the automatic share on a phone-sized window draws a picture too.
#   render_scale.sh GAME PNG_REGION_DIFF SCRIPTS_DIR WORK_DIR
set -euo pipefail
game=$1 diff=$2 scripts=$3 work=$4

. "$(dirname "$0")/virtual_display.sh"
start_virtual_display 2400x1080

play() {  # NAME SCALE ARGS...: the house at night on a fresh data folder holding that render scale
  local name=$1 scale=$2; shift 2
  mkdir -p "$work/$name-data"
  [ "$scale" = auto ] || echo "{\"renderScale\": $scale}" >"$work/$name-data/settings.json"
  timeout 120 "$game" --seed 1 --data-dir "$work/$name-data" --no-vsync --scene HouseNight \
    --script "$scripts/look_hint.nws" --capture "$work/$name.png" "$@" >"$work/$name.log" 2>&1 ||
    { cat "$work/$name.log"; exit 1; }
}

play full 1.0
play half 0.5
# "Drag here to look around", at the top of the right half of a 1280x720 window.
"$diff" "$work/full.png" "$work/half.png" 795 128 330 34 16 ||
  { echo "the interface is not drawn at the screen's own resolution"; exit 1; }
# The world under it is drawn smaller: the pictures must differ somewhere, or nothing was scaled.
if "$diff" "$work/full.png" "$work/half.png" 0 0 1280 720 16 >/dev/null; then
  echo "the half-resolution view looks like the full one"
  exit 1
fi

play phone auto --width 2400 --height 1080
grep -q "scenario passed" "$work/phone.log" || { cat "$work/phone.log"; exit 1; }
