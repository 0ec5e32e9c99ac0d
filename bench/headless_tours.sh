#!/bin/sh
# The headless frame cost of the survival tour and of each chapter, for one game or several compared
# (before / after), runs interleaved so that each game sees the same machine load. Each figure is the
# median over the runs of what --stats prints for one run.
#   bench/headless_tours.sh [-n RUNS] GAME [GAME...]      (default 5 runs; from the repository root)
set -eu
runs=5
if [ "${1:-}" = "-n" ]; then runs=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: $0 [-n RUNS] GAME [GAME...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
tours="survival/win_normal story/chapter1_english story/chapter2_english story/chapter3_english
story/chapter4_english story/chapter5_english"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: the scenario on a fresh data folder seeded as the test suite seeds it.
play() {
  game=$1 script=$here/tests/scenarios/$2.nws
  data=$work/data
  rm -rf "$data" && mkdir -p "$data"
  if [ -d "${script%.nws}.d" ]; then cp "${script%.nws}.d"/* "$data"/; fi
  extra=$(head -1 "$script" | sed -n 's/^#!//p')
  # shellcheck disable=SC2086
  out=$("$game" --headless --stats --data-dir "$data" --script "$script" $extra) || {
    echo "$game failed $script" >&2; exit 1; }
  echo "$out" | grep '^stats: budget ' || { echo "$game printed no frame budget with --stats" >&2; exit 1; }
}

for run in $(seq "$runs"); do
  for tour in $tours; do
    i=0
    for game in "$@"; do
      i=$((i + 1))
      play "$game" "$tour" >"$work/one"
      sed "s|^|$i $tour |" "$work/one" >>"$work/figures"
    done
  done
done

printf '%-26s %-5s %8s %12s %12s %12s %12s\n' tour game frames "median-us" "p99-us" "mean-us" "logic-p99"
for tour in $tours; do
  i=0
  for game in "$@"; do
    i=$((i + 1))
    grep "^$i $tour " "$work/figures" | awk -v tour="$tour" -v game="$i" '
      function median(a, n,   i, j, t) {
        for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
      }
      {
        for (k = 3; k <= NF; k++) {
          if ($k ~ /^frames=/) { split($k, f, "="); frames = f[2] }
          if ($k == "frame-ms") part = "frame"; else if ($k == "logic-ms") part = "logic"; else if ($k == "render-ms") part = "render"
          if ($k ~ /^(median|p99|mean)=/) { split($k, f, "="); v[part f[1], NR] = f[2] * 1000 }
        }
        n = NR
      }
      END {
        for (r = 1; r <= n; r++) { m[r] = v["framemedian", r]; p[r] = v["framep99", r]; a[r] = v["framemean", r]; l[r] = v["logicp99", r] }
        printf "%-26s %-5s %8d %12.1f %12.1f %12.1f %12.1f\n", tour, game, frames, median(m, n), median(p, n), median(a, n), median(l, n)
      }'
  done
done
i=0
for game in "$@"; do i=$((i + 1)); echo "game $i: $game"; done
