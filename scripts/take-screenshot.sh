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
# The loads would go into the user's own recent files; a folder of the run's own takes them.
config=$(mktemp -d)
XDG_CONFIG_HOME=$config "$top/build/release/zarn-map-editor" &
editor=$!
trap 'kill $editor 2>/dev/null || true; rm -rf "$config"' EXIT
sleep 4
choose() {  # a menu by its letter, then its item by its letter, as the menu bar's mnemonics
  xdotool key "alt+$1"; sleep 0.7
  xdotool key "$2"; sleep 1.5
}
answer() {  # types a file name into the open file dialog
  xdotool key ctrl+a; xdotool type --delay 30 "$1"; xdotool key Return; sleep 1.5
}
choose t l; answer sample.td      # Tile > Load ...
choose m l; answer sample.map     # Map > Load ...
xdotool mousemove 150 490 mousedown 1; sleep 0.3
xdotool mousemove 180 500; sleep 0.2; xdotool mousemove 215 515; sleep 0.3
xdotool mouseup 1; sleep 0.7
xdotool mousemove 120 250 click 1; sleep 0.4
xdotool mousemove 300 300 click 1; sleep 0.6
xdotool mousemove 230 170; sleep 1
/usr/bin/import -window root "$top/docs/screenshot.png"
