#!/usr/bin/env bash
# Configures and builds 青简 into build/ (the program lands in build/bin beside its
# data files). Arguments name the targets to build; none builds everything.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# ccache keeps compiled objects between builds and clones of the repository.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=true
fi
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$top/build" -j"$(nproc)" "${targets[@]}"
