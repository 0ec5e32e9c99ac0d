# Sourced by the window tests: start_virtual_display WxH empties the test's work folder, starts a private
# Xvfb for the test (stopped when it exits) and sets up the environment the game runs in under it. Needs
# $game, $scripts and $work set by the caller; without Xvfb the test is skipped (exit 77).
start_virtual_display() {
  local size=$1
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed (scripts/deps.sh test)"; exit 77; }
  rm -rf "$work" && mkdir -p "$work"
  # Xvfb picks a free display itself and tells us its number.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
  export XDG_STATE_HOME="$work/state"  # the window's log files, kept away from the user's own

  # A sanitizer build checks for leaks at exit. The GL driver and D-Bus are unloaded before that check and
  # their leftovers would show as leaks of unknown origin, so they stay loaded and their own are suppressed.
  if [[ "$(ldd "$game")" == *libasan* ]]; then  # (grep -q would cut ldd short under pipefail)
    local libs preload="" l
    libs=/usr/lib/$(gcc -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)
    for l in dri/swrast_dri.so libGLX_mesa.so.0 libdbus-1.so.3; do [ -e "$libs/$l" ] && preload="$preload:$libs/$l"; done
    export LD_PRELOAD="${preload#:}"
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1:verify_asan_link_order=0"
    export LSAN_OPTIONS="suppressions=$scripts/lsan.supp:print_suppressions=0"
  fi
}
