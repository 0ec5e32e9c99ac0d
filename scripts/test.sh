#!/usr/bin/env bash
# Builds Nightwake and runs every test: the optimised build, then the sanitizer build
# (AddressSanitizer + UndefinedBehaviorSanitizer), then the browser build: its scenarios under node
# and the check in headless Chromium (scripts/web.sh --test). NW_SKIP_SANITIZE=1 skips the second,
# NW_SKIP_WEB=1 the third.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc 2>/dev/null || echo 2)

run_preset() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}

run_preset default
if [ "${NW_SKIP_SANITIZE:-0}" != "1" ]; then
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_preset asan
fi
if [ "${NW_SKIP_WEB:-0}" != "1" ]; then
  scripts/web.sh --test
fi
