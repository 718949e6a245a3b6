#!/usr/bin/env bash
# The Windows release, cross-built with mingw-w64 into build-windows/ and packed as
# build-windows/keshvale-windows.zip (a folder Keshvale\ with the programs, their DLLs and the content).
#   tools/windows/build.sh [CONTENT]    CONTENT: a native build's bin/ with the generated content
#                                       (default build/bin; ./keshvale.sh windows builds it first)
set -euo pipefail
cd "$(dirname "$0")/../.."
content=$(realpath "${1:-build/bin}")
jobs=${KESH_JOBS:-8}
out=build-windows
triple=x86_64-w64-mingw32

deps=$(tools/crossdeps/build-windows-deps.sh)
cmake --preset windows -DKESH_CROSS_PREFIX="$deps" -DKESH_CONTENT_DIR="$content" >/dev/null
# Everything, the test program for Wine included.
cmake --build "$out" -j"$jobs"

programs=(keshvale.exe keshvale-sim.exe)
# The DLLs Windows itself provides; every other DLL a program or DLL imports must be in the release.
system_dlls=(advapi32 gdi32 imm32 kernel32 msvcrt ole32 oleaut32 setupapi shell32 user32 version winmm ws2_32)

stage=$out/release
rm -rf "$stage"
mkdir -p "$stage/Keshvale"
for p in "${programs[@]}"; do
  $triple-strip -o "$stage/Keshvale/$p" "$out/bin/$p"
done
cp "$out"/bin/*.dll "$stage/Keshvale/"
for d in grafix Level wav musix icons; do cp -r "$content/$d" "$stage/Keshvale/$d"; done

for f in "$stage"/Keshvale/*.exe "$stage"/Keshvale/*.dll; do
  for dll in $($triple-objdump -p "$f" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
    [[ " ${system_dlls[*]} " == *" $(basename "${dll,,}" .dll) "* ]] && continue
    [ -f "$stage/Keshvale/$dll" ] || { echo "windows: $(basename "$f") needs $dll, which the release lacks" >&2; exit 1; }
  done
done

rm -f "$out/keshvale-windows.zip"
(cd "$stage" && zip -qrX9 ../keshvale-windows.zip Keshvale)
echo "$out/keshvale-windows.zip"
