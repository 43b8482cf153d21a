#!/usr/bin/env bash
# Builds the 64-bit Windows build (cross-compiled with mingw-w64, CMake preset "windows") and runs its tests under
# wine64, in a throwaway wine prefix made for this run under the build folder and removed after it. The user's own
# prefix (~/.wine or $WINEPREFIX) is never used.
set -euo pipefail
cd "$(dirname "$0")/.."

# The cross compiler and wine come on top of what every build needs.
Scripts/InstallDependencies.sh g++-mingw-w64-x86-64-posix wine64

echo "== windows build =="
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"

WINE=$(command -v wine64 || echo /usr/lib/wine/wine64)
WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
BUILD_DIR=Build/windows
PREFIX=$(mktemp -d "$PWD/$BUILD_DIR/WinePrefix.XXXXXX")
export WINEPREFIX=$PREFIX
export WINEDEBUG=-all
# No Mono or Gecko: nothing here is .NET or HTML, and wine would otherwise offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
remove_prefix() {
  "$WINESERVER" -k 2>/dev/null || true
  rm -rf "$PREFIX"
}
trap remove_prefix EXIT

echo "== wine prefix $PREFIX =="
timeout 180 "$WINE" wineboot --init >/dev/null 2>&1
timeout 60 "$WINESERVER" -w
# cmake/Toolchains/RunUnderWine.sh runs the tests only in a prefix that carries this mark.
touch "$PREFIX/corvane-throwaway-prefix"
# One server and one set of wine's own services for the whole run, so that a test's start pays for neither.
"$WINESERVER" -p
timeout 60 "$WINE" cmd /c exit >/dev/null 2>&1 </dev/null

echo "== windows tests (wine64) =="
timeout 480 ctest --preset windows
