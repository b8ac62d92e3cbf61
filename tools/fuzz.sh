#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each on a copy of
# its seed corpus (fuzz/corpus/<target>/) for a bounded time, all at once,
# one process each. Any finding (crash, sanitizer report, broken property,
# hang, leak) fails the run; the input is kept and its path printed.
#   bash tools/fuzz.sh [seconds per target, default 60] [target ...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

seconds="${1:-60}"
[ $# -gt 0 ] && shift
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

# Scratch space outside the repository, in memory when the machine has it:
# the corpus grows there and the targets write their scratch files there.
base="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
scratch="$(mktemp -d "$base/vantrel-fuzz.XXXXXX")"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

pids=()
for target in "${targets[@]}"; do
  work="$scratch/$target"
  mkdir -p "$work/corpus" "$work/run"
  cp fuzz/corpus/"$target"/* "$work/corpus/"
  (cd "$work/run" && exec "$here/build-fuzz/$target" -max_total_time="$seconds" -timeout=30 \
     -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" \
     >"$work/log" 2>&1) &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  work="$scratch/$target"
  if wait "${pids[$i]}"; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")"
    rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")"
    echo "fuzz $target: ${runs:-?} runs, ${rate:-?} per second, no finding"
  else
    failed=1
    echo "fuzz $target: FINDING"
    grep -v '^"' "$work/log" | tail -n 60
    ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null || true
  fi
done

if [ "$failed" -ne 0 ]; then
  echo "fuzzing found a problem; inputs and logs kept in $scratch"
  exit 1
fi
rm -rf "$scratch"
