#!/usr/bin/env bash
# Builds the headless game and runs it on the simulated Strado with the default scenario; it ends with the summary.
# Arguments go on to the game, e.g. -Trace=trace.csv, -Registry=calibration.reg or -Scenario=my.json; relative
# paths in them are taken from the folder the script is called from.
set -euo pipefail
Root="$(cd "$(dirname "$0")/.." && pwd)"

"$Root/Scripts/InstallDependencies.sh"

# The build talks only when it fails.
BuildLog="$(mktemp)"
trap 'rm -f "$BuildLog"' EXIT
if ! (cd "$Root" && cmake --preset default && cmake --build --preset default --target CorvaneGameSimulated CorvaneGame -j "$(nproc)") \
    >"$BuildLog" 2>&1; then
  cat "$BuildLog" >&2
  exit 1
fi
"$Root/Build/default/Corvane/Binaries/Linux/CorvaneGameSimulated" "$@"
