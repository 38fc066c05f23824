#!/usr/bin/env bash
# Checks a built Debian package: lintian finds nothing to say of it, it holds exactly the
# install layout under /usr, dpkg-shlibdeps gave it its library dependencies, and its MIME
# types claim the sample map but not the text files other programs call .map.
#   scripts/check-package.sh PACKAGE.deb
set -euo pipefail
package=$1
layout="$(dirname "$0")/../cmake/InstallLayout.txt"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT

# Every tag lintian knows, the pedantic and informational ones included, fails the check.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$package"

# Regular files and links, as ./usr/... paths; folders are left out.
held=$(dpkg-deb --contents "$package" | awk '$1 !~ /^d/ {print $6}' | sort)
wanted=$(sed 's#^#./usr/#' "$layout" | sort)
if [ "$held" != "$wanted" ]; then
  echo "$package holds other files than the install layout:" >&2
  diff <(echo "$wanted") <(echo "$held") >&2 || true
  exit 1
fi
depends=$(dpkg-deb --field "$package" Depends)
for library in libc6 libqt6widgets6 libstdc++6; do
  if [[ ", $depends" != *", $library "* ]]; then
    echo "$package does not depend on $library: Depends: $depends" >&2
    exit 1
  fi
done

# The file types as a desktop (GLib's gio) and xdg-mime outside one (File::MimeInfo) read
# them, with the package's MIME database alone beside the system's.
dpkg-deb --extract "$package" "$unpacked/root"
XDG_DATA_DIRS="$unpacked/root/usr/share" update-mime-database "$unpacked/root/usr/share/mime"
echo 'int main() {}' | g++ -x c++ - -o "$unpacked/program" -Wl,-Map="$unpacked/program.map"
echo '{"version":3,"file":"app.js","sources":["app.ts"],"names":[],"mappings":"AAAA"}' >"$unpacked/app.js.map"
cp "$unpacked/root/usr/share/zarn-map-editor/samples/sample.map" "$unpacked/sample.map"
for desktop in GNOME ""; do
  for file in sample.map:application/x-zarn-map program.map:text/plain app.js.map:text/plain; do
    type=$(XDG_CURRENT_DESKTOP=$desktop XDG_DATA_HOME="$unpacked/none" \
           XDG_DATA_DIRS="$unpacked/root/usr/share:/usr/share" xdg-mime query filetype "$unpacked/${file%%:*}")
    if [ "$type" != "${file#*:}" ]; then
      echo "$package: ${file%%:*} is $type to xdg-mime (desktop '${desktop}'), not ${file#*:}" >&2
      exit 1
    fi
  done
done
echo "$package: $(echo "$held" | wc -l) files as laid out; Depends: $depends; .map types as wanted"
