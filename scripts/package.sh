#!/usr/bin/env bash
# Builds the Debian packages of 青简 into build/packages/: qingjian, and
# qingjian-listserver when the list server is part of the build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
# Installing needs only what goes into the packages, not every test and benchmark.
"$top/scripts/build.sh" qingjian qingjian_icons
cmake -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "$top/build" >/dev/null
if cmake --build "$top/build" --target help | grep -qw qingjian-listserver; then
  "$top/scripts/build.sh" qingjian-listserver
fi
rm -rf "$top/build/packages"
(cd "$top/build" && cpack -G DEB)
ls "$top"/build/packages/*.deb
