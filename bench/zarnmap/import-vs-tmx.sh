#!/usr/bin/env bash
# Benchmarks zarnmap import in one run: import of a 1024 x 1024-cell TMX map whose layer is
# base64 + zlib (as Tiled writes it by default) beside zarnmap tmx of the same map, and import
# of the CSV file that tmx wrote; import of a 1 x 1 map gives the program's start with the
# tile set alone. The map names the 256 tiles of a 512 x 512 sheet in runs, as
# drawn maps do. Interleaved rounds (bench/zarnmap/interleave.py), min and median of each;
# every run writes a new file, the previous one removed before it. Both imports are checked to
# give back the map's own bytes.
#
# usage: bench/zarnmap/import-vs-tmx.sh [BUILD_DIR] [ROUNDS]   (default build/zarnmap-bench, 15)
# Makes a Release build of zarnmap there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(mkdir -p "${1:-$root/build/zarnmap-bench}" && cd "${1:-$root/build/zarnmap-bench}" && pwd)
rounds=${2:-15}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target zarnmap zarnmap-tiles >/dev/null
zarnmap="$build/zarnmap"

data="$build/zarnmap-import-bench-data"
rm -rf "$data"
mkdir -p "$data"
cd "$data"
python3 "$here/make-bench-data.py" .
export XDG_RUNTIME_DIR="$data/runtime"
mkdir -m 0700 -p "$XDG_RUNTIME_DIR"

python3 - <<'PY'
import base64, random, re, struct, zlib
rng = random.Random(16)
side, tiles = 1024, 256
cells = []
while len(cells) < side * side:
    cells += [rng.randrange(tiles)] * rng.randrange(1, 24)
cells = cells[:side * side]
with open("import.map", "wb") as f:
    f.write(struct.pack("<HH", side, side) + b"".join(struct.pack("<HH", c, 0) for c in cells))
PY
"$zarnmap" tmx sheet.td import.map csv.tmx
"$zarnmap" tmx sheet.td one.map one.tmx
python3 - <<'PY'
import base64, re, struct, zlib
text = open("csv.tmx").read()
ids = [int(i) for i in re.search(r'<data encoding="csv">(.*?)</data>', text, re.S).group(1).replace("\n", "").split(",")]
data = base64.b64encode(zlib.compress(struct.pack("<%dI" % len(ids), *ids))).decode()
text = re.sub(r'<data encoding="csv">.*?</data>',
              '<data encoding="base64" compression="zlib">\n   %s\n  </data>' % data, text, flags=re.S)
open("zlib.tmx", "w").write(text)
PY
for source in zlib csv; do
  "$zarnmap" import sheet.td $source.tmx back.map
  cmp back.map import.map
done

echo "== import of a 1024 x 1024 map (zlib, $(stat -c %s zlib.tmx) bytes; CSV, $(stat -c %s csv.tmx) bytes) beside tmx"
python3 "$here/interleave.py" "$rounds" 'rm -f out.tmx out.map' \
  -- "$zarnmap" tmx sheet.td import.map out.tmx \
  -- "$zarnmap" import sheet.td zlib.tmx out.map \
  -- "$zarnmap" import sheet.td csv.tmx out.map \
  -- "$zarnmap" import sheet.td one.tmx out.map
