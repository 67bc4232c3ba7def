#!/usr/bin/env bash
# Configures and builds 青简 into build/ (the program lands in build/bin beside its
# data files). Arguments name the targets to build; none builds everything.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$top/build" -j"$(nproc)" "${targets[@]}"
