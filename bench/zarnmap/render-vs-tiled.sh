#!/usr/bin/env bash
# Benchmarks zarnmap in one run:
#  - render (render-bench.py): a 256 x 256 map of 32 x 32 tiles from a 512 x 512 sheet (an
#    8192 x 8192 picture) to BMP and to PNG, beside Tiled's tmxrasterizer rendering the TMX that
#    zarnmap tmx wrote for the same map to each format, after checking on the decoded pictures
#    that each pair holds the same pixels (goal: zarnmap at least 3 x faster for each format);
#    ns per pixel for 64 x 64, 256 x 256 and 1024 x 1024 cells; the peak memory of rendering
#    1024 x 1024 cells (goal: under 128 MB). It writes pictures of up to 3.3 GB.
#  - zarnmap info of a 1024 x 1024 map of random cells (a 4 MiB file) beside reading the same
#    file: into memory in one 4 MiB block (dd bs=4M), which is what info has to do before it
#    can count, and through cat's small buffer, which keeps nothing. zarnmap info of a 1 x 1
#    map gives the program's start alone.
# Each render writes a new file: the previous one is removed before every run, so that no run
# waits for the last run's pages to reach the disk.
#
# usage: bench/zarnmap/render-vs-tiled.sh [BUILD_DIR]   (default build/zarnmap-bench)
# Makes a Release build of zarnmap there; installs tiled, hyperfine, ImageMagick and time when
# they are missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/zarnmap-bench}

need=()
command -v tmxrasterizer >/dev/null || need+=(tiled)
command -v hyperfine >/dev/null || need+=(hyperfine)
command -v python3 >/dev/null || need+=(python3)
[ -x /usr/bin/convert ] || need+=(imagemagick)
[ -x /usr/bin/time ] || need+=(time)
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

python3 "$here/render-bench.py" "$zarnmap" .

echo; echo "== info: 1024 x 1024 random cells (a 4 MiB file) beside reading the file, and info of 1 x 1"
hyperfine -N --warmup 20 --runs 300 --export-json info.json \
  "$zarnmap info info.map" \
  "dd if=info.map of=/dev/null bs=4M status=none" \
  "cat info.map" \
  "$zarnmap info one.map"

python3 - <<'PY'
import json
info = [r["mean"] * 1000 for r in json.load(open("info.json"))["results"]]
print(f"info: 1024 x 1024 {info[0]:.1f} ms; reading the file in one block {info[1]:.1f} ms, "
      f"through cat {info[2]:.1f} ms; info of 1 x 1 {info[3]:.1f} ms")
PY
