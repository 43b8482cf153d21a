#!/usr/bin/env bash
# Runs one executable of the Windows build under wine64: the cross build's CMAKE_CROSSCOMPILING_EMULATOR.
# It refuses any prefix but a throwaway one that Scripts/RunWindowsTests.sh made, so the user's own is never touched.
set -euo pipefail

if [[ -z "${WINEPREFIX:-}" || ! -f "$WINEPREFIX/corvane-throwaway-prefix" ]]; then
  echo "RunUnderWine.sh: WINEPREFIX must be a throwaway prefix made by Scripts/RunWindowsTests.sh" >&2
  exit 125
fi

Wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEDEBUG=${WINEDEBUG:--all}

# The output goes through files: wine's service processes, started by whichever run comes first, inherit the
# output handles and outlive the run, and a pipe they hold would keep CTest waiting for its end.
Out=$(mktemp)
Err=$(mktemp)
trap 'rm -f "$Out" "$Err"' EXIT
# Under load wine now and then fails to start a process at all: it exits non-zero before the program has written
# anything. Such a start is tried again; a program that ran, and so wrote something, keeps its result.
for Attempt in 1 2 3; do
  Status=0
  "$Wine" "$@" >"$Out" 2>"$Err" </dev/null || Status=$?
  if [[ $Status -eq 0 || -s "$Out" || -s "$Err" ]]; then
    break
  fi
  sleep 1
done
# The C runtime writes text-mode line ends; CTest reads the output on Linux.
tr -d '\r' <"$Out"
tr -d '\r' <"$Err" >&2
exit "$Status"
