#!/usr/bin/env bash
# Builds and runs every test suite twice: in the plain build and in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."

Scripts/InstallDependencies.sh

for preset in default asan; do
  echo "== $preset build =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
  ctest --preset "$preset"
done
