#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each on its corpus in tests/fuzz/corpus
# for NW_FUZZ_SECONDS (default 30) seconds. New inputs go to build-fuzz/corpus, not the repository;
# a crash leaves its input in build-fuzz/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${NW_FUZZ_SECONDS:-30}
cc=${NW_FUZZ_CXX:-clang++}
command -v "$cc" >/dev/null || { echo "fuzz: $cc not found"; exit 1; }
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER="$cc" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNW_FUZZ=ON \
  -DNW_BUILD_TESTS=OFF -DNW_BUILD_BENCH=OFF -DNW_BUILD_DEVICE=OFF -DNW_WERROR=ON >/dev/null
cmake --build build-fuzz -j "${NW_FUZZ_JOBS:-2}" --target save_file_fuzz scenario_script_fuzz
status=0
for target in save_file_fuzz scenario_script_fuzz; do
  seed=tests/fuzz/corpus/${target%_fuzz}
  work=build-fuzz/corpus/${target%_fuzz}
  mkdir -p "$work" build-fuzz/crashes
  echo "fuzz: $target for ${seconds}s"
  rc=0
  build-fuzz/tests/fuzz/$target -max_total_time="$seconds" -max_len=4096 -timeout=5 -rss_limit_mb=1024 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/ "$work" "$seed" >build-fuzz/$target.log 2>&1 || rc=$?
  grep -E "^Done|stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==|SUMMARY" build-fuzz/$target.log || true
  if [ "$rc" != 0 ]; then
    echo "fuzz: $target FAILED (exit $rc); see build-fuzz/$target.log and build-fuzz/crashes/"
    status=1
  fi
done
exit $status
