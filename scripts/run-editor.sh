#!/usr/bin/env bash
# Starts the editor in samples/, or says in one line how to run it when there is no display.
set -euo pipefail
editor=$(realpath "$1")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "zarn-map-editor: no display found; run it under a virtual one with: xvfb-run -s '-screen 0 1920x1080x24' make run" >&2
  exit 1
fi
# Outside a desktop session (a container, a remote shell) there is often no XDG_RUNTIME_DIR;
# Qt would warn at every start and use this same private folder, so it is named here instead.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/runtime-$(id -un)"
  mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
fi
cd "$(dirname "$0")/../samples"
exec "$editor"
