#!/usr/bin/env bash
# Plays the real game in a virtual display: the boot scene into the language choice, the device's dark
# test room and the house at night by flashlight, with the screenshot key. Every capture must be a real picture of the expected size.
#   xvfb_capture.sh GAME PNG_CHECK SCRIPTS_DIR WORK_DIR
set -euo pipefail
game=$1 check=$2 scripts=$3 work=$4

. "$(dirname "$0")/virtual_display.sh"
start_virtual_display 1280x720

play() {  # NAME ARGS...: one run of the game on a fresh data folder
  local name=$1; shift
  echo "== $name"
  timeout 120 "$game" --data-dir "$work/$name-data" --no-vsync --stats --capture "$work/$name.png" "$@"
}

play language --script "$scripts/language_choice.nws"
"$check" "$work/language.png" 1280 720

# The screenshot key writes to the player's data folder.
play dark_room --scene DeviceTest --script "$scripts/dark_room.nws"
"$check" "$work/dark_room.png" 1280 720
"$check" "$work/dark_room-data/CameraScreenshot.png" 1280 720

play house_night --scene HouseNight --script "$scripts/house_night.nws"
"$check" "$work/house_night.png" 1280 720
"$check" "$work/house_night-data/CameraScreenshot.png" 1280 720

# Closing: SDL turns a termination request into the same quit event as the window's close button.
echo "== close"
"$game" --data-dir "$work/close-data" --scene DeviceTest --stats >"$work/close.log" 2>&1 &
pid=$!
for _ in $(seq 600); do grep -q first-scene-frame "$work/close.log" && break; sleep 0.05; done
sleep 0.5
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
cat "$work/close.log" | grep -v ALSA || true
[ "$rc" -eq 0 ] || { echo "closing the window ended the game with exit code $rc"; exit 1; }
# --stats names the video driver (benchmarks refuse figures from any but x11) and the frame budget.
grep -q '^stats: video=x11 renderer=.' "$work/close.log" || { echo "--stats did not name the x11 driver"; exit 1; }
# The window's cleared frame first, then the first with the scene drawn: both timed, in that order.
awk -F= '/^stats: first-frame-ms=/ { a = $2 } /^stats: first-scene-frame-ms=/ { b = $2 }
         END { exit !(a != "" && b != "" && a + 0 <= b + 0) }' "$work/close.log" ||
  { echo "--stats did not print first-frame-ms and then first-scene-frame-ms"; exit 1; }
budget='^stats: budget frames=[0-9]+( [a-z]+-ms median=[0-9.]+ p99=[0-9.]+){3} mean=[0-9.]+$'
grep -Eq "$budget" "$work/close.log" || { echo "--stats printed no frame budget line"; exit 1; }

# With the system's own sound (no dummy driver): on a machine without a sound card the game says so in
# one line, and the sound library's own lines go to the log, not the terminal.
echo "== system sound"
env -u SDL_AUDIODRIVER timeout 120 "$game" --data-dir "$work/sound-data" --scene DeviceTest --quit-after 0.5 \
  --no-vsync >"$work/sound.log" 2>&1
cat "$work/sound.log"
if grep -q "^ALSA lib" "$work/sound.log"; then echo "ALSA's own lines reached the terminal"; exit 1; fi
sound_lines=$(grep -c -e "no sound" -e "^audio: " "$work/sound.log" || true)
[ "$sound_lines" -eq 1 ] || { echo "expected one line about the sound, got $sound_lines"; exit 1; }

# The window runs' log file: the start lines, and the two runs before kept beside it.
log="$XDG_STATE_HOME/nightwake/nightwake.log"
for line in "Nightwake " "seed: " "video: " "renderer: "; do
  grep -q "$line" "$log" || { echo "the log file has no '$line' line"; exit 1; }
done
[ -e "$log.1" ] && [ -e "$log.2" ] && [ ! -e "$log.3" ] || { echo "the log files were not rotated to three"; exit 1; }
