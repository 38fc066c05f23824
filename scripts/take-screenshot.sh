#!/usr/bin/env bash
# Makes docs/screenshot.png: the Release editor under a 1280 x 800 virtual display, driven by
# xdotool to load the samples' tile set and map, pick a 3 x 2 block, stamp it twice and leave
# its preview over the map. Run after `make run` has built the editor once.
set -euo pipefail
top=$(realpath "$(dirname "$0")/..")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -s '-screen 0 1280x800x24' "$0" "$@"
fi
cd "$top/samples"
"$top/build/release/zarn-map-editor" &
editor=$!
trap 'kill $editor 2>/dev/null || true' EXIT
sleep 4
choose() {  # a menu by its place on the menu bar, then its item by how many steps down
  xdotool mousemove "$1" 8 click 1; sleep 0.7
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return; sleep 1.5
}
answer() {  # types a file name into the open file dialog
  xdotool key ctrl+a; xdotool type --delay 30 "$1"; xdotool key Return; sleep 1.5
}
choose 98 1; answer sample.td     # Tile > Load ...
choose 60 2; answer sample.map    # Map > Load ...
xdotool mousemove 150 490 mousedown 1; sleep 0.3
xdotool mousemove 180 500; sleep 0.2; xdotool mousemove 215 515; sleep 0.3
xdotool mouseup 1; sleep 0.7
xdotool mousemove 120 250 click 1; sleep 0.4
xdotool mousemove 300 300 click 1; sleep 0.6
xdotool mousemove 230 170; sleep 1
/usr/bin/import -window root "$top/docs/screenshot.png"
