#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time:
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
# Crashes are kept in build-fuzz/crashes/<target>/ and fail the run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-10}"
shift || true
build="$here/build-fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DLETREIRO_FUZZ=ON -DLETREIRO_GUI=OFF \
  -DLETREIRO_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
# What one input may cost, as the README's "Limits and bad input" states for
# every reader: a run that takes more memory or time for one input fails.
rss_limit_mb=1024
timeout_seconds=20
# The import types every line of a route list on a matrix, about 2 ms a line
# in a release build and ten times that here: lists of up to 4 KiB keep one
# input within the time above.
max_len_of() { if [ "$1" = routes ]; then echo 4096; else echo 65536; fi; }
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$here"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
# Only the targets: the tests and the command line are built and run by the
# other two trees.
cmake --build "$build" --target "${targets[@]}" -- -j"$(nproc)"
status=0
for t in "${targets[@]}"; do
  name="${t#fuzz_}"
  corpus="$build/corpus/$name"
  crashes="$build/crashes/$name"
  mkdir -p "$corpus" "$crashes"
  seeds="$here/fuzz/corpus/$name"
  # The format's tokens, so that inputs reach past its syntax.
  dict=()
  if [ -f "$here/fuzz/dict/$name.dict" ]; then dict=(-dict="$here/fuzz/dict/$name.dict"); fi
  echo "== $t for ${seconds}s"
  if ! "$build/bin/$t" -max_total_time="$seconds" -timeout="$timeout_seconds" \
      -rss_limit_mb="$rss_limit_mb" -malloc_limit_mb="$rss_limit_mb" -max_len="$(max_len_of "$name")" "${dict[@]}" \
      -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" ${seeds:+$( [ -d "$seeds" ] && echo "$seeds")} \
      2>"$build/$name.log"; then
    echo "!! $t failed; see $build/$name.log and $crashes/"
    tail -30 "$build/$name.log"
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$name.log" | sed "s/^/   /" || true
done
exit $status
