#!/usr/bin/env bash
# Checks a built Debian package: it holds exactly the install layout under /usr, and
# dpkg-shlibdeps gave it its library dependencies.
#   scripts/check-package.sh PACKAGE.deb
set -euo pipefail
package=$1
layout="$(dirname "$0")/../cmake/InstallLayout.txt"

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
echo "$package: $(echo "$held" | wc -l) files as laid out; Depends: $depends"
