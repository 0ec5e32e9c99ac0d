#!/usr/bin/env bash
# Builds Nightwake and runs it. Every argument goes to the game:
#   scripts/play.sh                                    the game in a window
#   scripts/play.sh --headless --script FILE           the scenario runner, no window
#   scripts/play.sh --help                             every option
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake --preset default >/dev/null
cmake --build --preset default --target nightwake
exec build/nightwake "$@"
