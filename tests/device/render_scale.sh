#!/usr/bin/env bash
# The 3D view drawn at half the screen's resolution leaves the interface sharp: the look hint's letters,
# drawn over the view, match those of a full-resolution run, where letters scaled up with the view
# would differ by far more. Then the automatic share on a phone-sized window draws a picture too.
#   render_scale.sh GAME PNG_REGION_DIFF SCRIPTS_DIR WORK_DIR
set -euo pipefail
game=$1 diff=$2 scripts=$3 work=$4
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/deps.sh test)"; exit 77; }

rm -rf "$work" && mkdir -p "$work"
Xvfb -displayfd 3 -screen 0 2400x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
export XDG_STATE_HOME="$work/state"
if [[ "$(ldd "$game")" == *libasan* ]]; then  # as in xvfb_capture.sh
  libs=/usr/lib/$(gcc -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)
  preload=""
  for l in dri/swrast_dri.so libGLX_mesa.so.0 libdbus-1.so.3; do [ -e "$libs/$l" ] && preload="$preload:$libs/$l"; done
  export LD_PRELOAD="${preload#:}"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:verify_asan_link_order=0"
  export LSAN_OPTIONS="suppressions=$scripts/lsan.supp:print_suppressions=0"
fi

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
