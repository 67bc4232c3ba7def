#!/usr/bin/env bash
# Builds the Debian packages of 青简 into build/packages/: qingjian, and
# qingjian-listserver when the list server is part of the build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
# Installing needs only what goes into the packages, not every test and benchmark.
"$top/scripts/build.sh" qingjian qingjian_icons
# Packages install under /usr, so the server's settings land in /etc.
cmake -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DCMAKE_INSTALL_PREFIX=/usr "$top/build" >/dev/null
# Read the whole target list first: grep -q leaving a pipe early fails it under pipefail.
build_targets=$(cmake --build "$top/build" --target help)
if grep -qw qingjian-listserver <<<"$build_targets"; then
  "$top/scripts/build.sh" qingjian-listserver
fi
rm -rf "$top/build/packages"
(cd "$top/build" && cpack -G DEB)
ls "$top"/build/packages/*.deb
