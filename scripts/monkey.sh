#!/usr/bin/env bash
# Random play on the sanitizer build: NW_MONKEY_RUNS runs (default 24) of NW_MONKEY_SECONDS simulated
# seconds each (default 120), cycling through every scene. A failing run leaves its replayable script
# and starting save files in build-asan/monkey-runs/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc 2>/dev/null || echo 2)" --target nightwake_monkey
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-asan/nightwake_monkey --runs "${NW_MONKEY_RUNS:-24}" --seconds "${NW_MONKEY_SECONDS:-120}" \
  --first-seed "${NW_MONKEY_FIRST_SEED:-1}" --out build-asan/monkey-runs
