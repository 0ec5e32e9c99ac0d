#!/usr/bin/env bash
# Plays the real game in a virtual display: the boot scene into the language choice, and the device's
# dark test room with the screenshot key. Every capture must be a real picture of the expected size.
#   xvfb_capture.sh GAME PNG_CHECK SCRIPTS_DIR WORK_DIR
set -euo pipefail
game=$1 check=$2 scripts=$3 work=$4
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/deps.sh test)"; exit 77; }

rm -rf "$work" && mkdir -p "$work"
# Xvfb picks a free display itself and tells us its number.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

play() {  # NAME ARGS...: one run of the game on a fresh data folder
  local name=$1; shift
  echo "== $name"
  timeout 120 "$game" --data-dir "$work/$name-data" --no-vsync --stats --capture "$work/$name.png" "$@"
}

play language --script "$scripts/language_choice.nws"
"$check" "$work/language.png" 1280 720

shot="$(dirname "$game")/data/CameraScreenshot.png"
rm -f "$shot"
play dark_room --scene DeviceTest --script "$scripts/dark_room.nws"
"$check" "$work/dark_room.png" 1280 720
"$check" "$shot" 1280 720
