#!/usr/bin/env bash
# Benchmarks zarnmap in one run:
#  - zarnmap render of a 256 x 256 map of 32 x 32 tiles from a 512 x 512 sheet (an 8192 x 8192
#    picture) to a 24-bit BMP, beside Tiled's tmxrasterizer rendering the TMX that zarnmap tmx
#    wrote for the same map to a 24-bit BMP; the goal is zarnmap at least 2 x faster. The two
#    pictures are checked to hold the same pixels.
#  - zarnmap info of a 1024 x 1024 map of random cells (a 4 MiB file) beside reading the same
#    file: into memory in one 4 MiB block (dd bs=4M), which is what info has to do before it
#    can count, and through cat's small buffer, which keeps nothing. zarnmap info of a 1 x 1
#    map gives the program's start alone.
# Each render writes a new file: the previous one is removed before every run, so that no run
# waits for the last run's pages to reach the disk.
#
# usage: bench/zarnmap/render-vs-tiled.sh [BUILD_DIR]   (default build/zarnmap-bench)
# Makes a Release build of zarnmap there; installs tiled and hyperfine when they are missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/zarnmap-bench}

need=()
command -v tmxrasterizer >/dev/null || need+=(tiled)
command -v hyperfine >/dev/null || need+=(hyperfine)
command -v python3 >/dev/null || need+=(python3)
if [ ${#need[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target zarnmap zarnmap-tiles >/dev/null
zarnmap="$build/zarnmap"  # beside the editor, at the top of the build folder

data="$build/zarnmap-bench-data"
rm -rf "$data"
mkdir -p "$data"
cd "$data"
python3 "$here/make-bench-data.py" .

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$data/runtime"
mkdir -m 0700 -p "$XDG_RUNTIME_DIR"

"$zarnmap" tmx sheet.td render.map render.tmx
"$zarnmap" render sheet.td render.map zarnmap.bmp
tmxrasterizer render.tmx tiled.bmp
python3 "$here/same-pixels.py" zarnmap.bmp tiled.bmp

echo "== render: 256 x 256 cells, 8192 x 8192 pixels, 24-bit BMP"
hyperfine -N --warmup 1 --runs 10 --prepare 'rm -f zarnmap.bmp tiled.bmp' --export-json render.json \
  "$zarnmap render sheet.td render.map zarnmap.bmp" \
  "tmxrasterizer render.tmx tiled.bmp"

echo "== info: 1024 x 1024 random cells (a 4 MiB file) beside reading the file, and info of 1 x 1"
hyperfine -N --warmup 20 --runs 300 --export-json info.json \
  "$zarnmap info info.map" \
  "dd if=info.map of=/dev/null bs=4M status=none" \
  "cat info.map" \
  "$zarnmap info one.map"

python3 - <<'PY'
import json
render = [r["mean"] * 1000 for r in json.load(open("render.json"))["results"]]
info = [r["mean"] * 1000 for r in json.load(open("info.json"))["results"]]
print(f"render: zarnmap {render[0]:.0f} ms, tmxrasterizer {render[1]:.0f} ms: "
      f"zarnmap {render[1] / render[0]:.2f} x faster (goal 2 x)")
print(f"info: 1024 x 1024 {info[0]:.1f} ms; reading the file in one block {info[1]:.1f} ms, "
      f"through cat {info[2]:.1f} ms; info of 1 x 1 {info[3]:.1f} ms")
PY
