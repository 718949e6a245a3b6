#!/usr/bin/env bash
# The Windows build's tests under Wine, headless (SDL's dummy video and audio drivers): the whole
# GoogleTest suite of build-windows/bin/keshvale_tests.exe in parallel shards, then the scripted
# sessions of tests/golden/sessions.txt through keshvale-sim.exe and the native keshvale-sim, whose
# traces must be identical. The Wine prefix lives in the build, so nothing depends on HOME.
#   tools/windows/wine-tests.sh [NATIVE_BIN]     NATIVE_BIN: the native build's bin (default build/bin)
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${1:-build/bin}
out=build-windows
shards=${KESH_JOBS:-8}

export WINEPREFIX=$PWD/$out/wineprefix WINEDEBUG=-all SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# No browser or .NET runtime in the prefix: the programs need neither, and a fresh prefix is quicker.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Creating the Wine prefix $WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  wineserver -w
fi

logs=$out/wine-tests
rm -rf "$logs"
mkdir -p "$logs"
pids=()
for ((i = 0; i < shards; i++)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i wine "$out/bin/keshvale_tests.exe" >"$logs/shard-$i.txt" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { failed=1; echo "shard $i failed:" >&2; grep -E '^\[  FAILED  \]' "$logs/shard-$i.txt" >&2 || tail -20 "$logs/shard-$i.txt" >&2; }
done
ran=$(cat "$logs"/shard-*.txt | sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' | awk '{ s += $1 } END { print s + 0 }')
passed=$(cat "$logs"/shard-*.txt | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' | awk '{ s += $1 } END { print s + 0 }')
echo "Wine: $passed of $ran tests passed (logs in $logs)"
# The skipped tests and why, so that none is skipped silently.
awk '{ sub(/\r$/, "") } /^\[  SKIPPED \] [A-Za-z].* \([0-9]+ ms\)$/ { print "skipped " $4 ": " reason } { reason = $0 }' "$logs"/shard-*.txt
[ "$failed" = 0 ] || exit 1

tests/platform/compare-traces.sh "$native/keshvale-sim" -- wine "$out/bin/keshvale-sim.exe"
