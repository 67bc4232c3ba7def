#!/usr/bin/env bash
# Builds the fuzz harnesses of the readers and of whole list-server requests (clang,
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz/ and runs
# each for the given seconds (default 30). Fails on any crash, leak, sanitizer report
# or broken promise; the input that found it is kept in build-fuzz/fuzz/findings/<harness>/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build="$top/build-fuzz"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S "$top" -B "$build" -DQJ_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzzers -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for corpus in "$top"/tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  work="$build/fuzz/work/$name"
  findings="$build/fuzz/findings/$name"
  rm -rf "$work"
  mkdir -p "$work" "$findings"
  # The committed seeds stay as they are: the run grows a copy.
  cp "$corpus"/* "$work"/
  log="$build/fuzz/$name.log"
  if "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$findings/" -print_final_stats=1 "$work" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "$name: $runs executions, no finding"
  else
    echo "$name: FINDING (see $log and $findings)"
    tail -n 30 "$log"
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found faults in: ${failed[*]}"
  exit 1
fi
