#!/usr/bin/env bash
# Installs the Debian packages one command needs, when any is missing:
#   scripts/install-deps.sh run|test|fuzz|bench|package
# run: building and running the editor (and zarnmap, built with it); the others add to that.
set -euo pipefail

build=(cmake make g++ qt6-base-dev libxkbcommon-dev libpng-dev libzstd-dev zlib1g-dev libexpat1-dev fonts-nanum)
case "${1:-}" in
  run) extra=() ;;
  test) extra=(libgtest-dev libgmock-dev googletest xvfb xauth openbox xdotool x11-utils xclip imagemagick tesseract-ocr tesseract-ocr-eng weston qt6-wayland tiled strace
               desktop-file-utils appstream mandoc man-db shared-mime-info) ;;
  fuzz) extra=(clang-14 libclang-rt-14-dev) ;;
  bench) extra=(libbenchmark-dev libxcb1-dev libxcb-xtest0-dev hyperfine tiled linux-perf time python3 xvfb xauth openbox imagemagick) ;;
  package) extra=(dpkg-dev file lintian shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin) ;;
  *) echo "usage: $0 run|test|fuzz|bench|package" >&2; exit 2 ;;
esac
packages=("${build[@]}" "${extra[@]}")

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "No apt-get on this machine: install these packages (Debian 12 names) yourself: ${packages[*]}" >&2
  exit 1
fi
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "Missing packages (${missing[*]}) and no way to install them: run as root or install sudo." >&2
  exit 1
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
