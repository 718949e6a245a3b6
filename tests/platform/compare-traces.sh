#!/usr/bin/env bash
# Same game on two platforms: runs every session of tests/golden/sessions.txt through a reference
# keshvale-sim and through another build of it with the same arguments, and compares their state
# traces byte for byte. Each runner reads the content beside itself and gets a fresh program folder.
#   tests/platform/compare-traces.sh REFERENCE... -- OTHER...
# REFERENCE and OTHER are command prefixes, for example
#   tests/platform/compare-traces.sh build/bin/keshvale-sim -- wine build-windows/bin/keshvale-sim.exe
# Paths reach the runners as absolute Unix paths (Wine maps them through its Z: drive).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
golden=$(cd "$here/../golden" && pwd)
reference=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do reference+=("$1"); shift; done
[ $# -gt 1 ] && [ ${#reference[@]} -gt 0 ] || { echo "usage: $0 REFERENCE... -- OTHER..." >&2; exit 2; }
shift
other=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run SIDE NAME SCRIPT FRAMES ARGS...: one session through one side's runner.
run() {
  local side=$1 name=$2 script=$3 frames=$4; shift 4
  local -n command=$side
  local dir=$work/$side-$name
  mkdir -p "$dir/home"
  local input=()
  [ "$script" != - ] && input=(--input "$golden/$script")
  "${command[@]}" --home "$dir/home" --frames "$frames" --trace "$dir/trace.jsonl" "${input[@]}" "$@" \
    >"$dir/out.txt" 2>&1 || { echo "$side $name: exit status $?" >>"$dir/out.txt"; return 1; }
}

names=()
pids=()
while read -r name script frames _pngAt args; do
  [ -z "$name" ] || [ "${name:0:1}" = "#" ] && continue
  names+=("$name")
  # shellcheck disable=SC2086 # the runner's arguments are words of the table
  run reference "$name" "$script" "$frames" $args &
  pids+=($!)
  # shellcheck disable=SC2086
  run other "$name" "$script" "$frames" $args &
  pids+=($!)
done <"$golden/sessions.txt"

failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
for name in "${names[@]}"; do
  a=$work/reference-$name/trace.jsonl b=$work/other-$name/trace.jsonl
  if [ ! -s "$a" ] || [ ! -s "$b" ]; then
    echo "$name: a runner wrote no trace" >&2
    cat "$work/reference-$name/out.txt" "$work/other-$name/out.txt" >&2
    failed=1
  elif cmp -s "$a" "$b"; then
    echo "$name: $(wc -l <"$a") ticks, traces identical"
  else
    line=$(cmp "$a" "$b" | sed -n 's/.* line \([0-9]*\).*/\1/p')
    echo "$name: traces differ from tick $((line - 1)) on" >&2
    diff <(sed -n "${line}p" "$a" | tr ',' '\n') <(sed -n "${line}p" "$b" | tr ',' '\n') | head -20 >&2 || true
    failed=1
  fi
done
exit $failed
