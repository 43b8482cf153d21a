#!/usr/bin/env bash
# Builds and runs every test suite: in the plain build, in the sanitizer build, then in the 64-bit Windows build
# under wine64.
set -euo pipefail
cd "$(dirname "$0")/.."

Scripts/InstallDependencies.sh

for preset in default asan; do
  echo "== $preset build =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
  ctest --preset "$preset"
done

# The 64-bit Windows build, cross-compiled and run under wine64 against the real Win32 API.
timeout 900 Scripts/RunWindowsTests.sh
