#!/usr/bin/env bash
# Installs what is missing, builds and runs the benchmarks: the installed program's start to
# first frame on an X display, then the in-process figures; the four ratio lines come last.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh default
build=build/default
installed="$build/bench-install"
cmake --install "$build" --prefix "$installed" >/dev/null
frame=$(scripts/with-display.sh "$build/bench/zelovir-first-frame" --program "$installed/bin/zelovir")
figures=$(QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 "$build/bench/zelovir-bench")
printf '%s\n%s\n' "$frame" "$figures" | grep -v '^[a-z_]*_ratio '
printf '%s\n%s\n' "$frame" "$figures" | grep '^[a-z_]*_ratio '
