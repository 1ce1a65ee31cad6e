#!/usr/bin/env bash
# Builds the game and measures its speed and memory. Run it on a machine that is otherwise idle.
#   ./benchmark.sh [playtest options for both rides, such as --seed N]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages
build release playtest

# Prints a scenario's figures, without its ride-by-ride lines and the list of screens.
measure() { build/playtest "$@" | grep -v '_BIKE ' | sed 's/,"screens".*/}/'; }

# A ride that breaks a limit still lets the others be measured, and the script then fails.
status=0
echo "Drawn at 1280x720; its summary's frame_ms figures cover the frames it drew:"
measure drawing --render 1280x720 --seconds 3600 "$@" || status=1
echo "Headless; its summary's frame_ms figures cover frames that draw nothing:"
measure endurance --seconds 3600 "$@" || status=1
echo "Built data: $(du -smLc build/art build/data | tail -n 1 | cut -f 1) MB"
exit "$status"
