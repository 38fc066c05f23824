#!/usr/bin/env bash
# Starts the editor in samples/, or says in one line how to run it when there is no display.
set -euo pipefail
editor=$(realpath "$1")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "zarn-map-editor: no display found; run it under a virtual one with: xvfb-run -s '-screen 0 1920x1080x24' make run" >&2
  exit 1
fi
cd "$(dirname "$0")/../samples"
exec "$editor"
