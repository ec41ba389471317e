#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan+UBSan) and runs one or all of them on the
# committed corpus.
#   fuzz/run.sh                      every target, 60 s each
#   fuzz/run.sh level_file 600       one target for ten minutes
#   fuzz/run.sh all 10               what CI runs
# Targets: level_file save_file word_table localization_table script campaigns banner_records preferences
# New inputs go to build/fuzz/work/<target> (not committed); crashes to build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-all}
seconds=${2:-60}
all=(level_file save_file word_table localization_table script campaigns banner_records preferences)
if [[ $target == all ]]; then targets=("${all[@]}"); else targets=("$target"); fi
for t in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $t "* ]] || { echo "unknown target: $t (one of: ${all[*]})" >&2; exit 2; }
done

build=build/fuzz
if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2
  exit 2
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRIDPAPER_FUZZ=ON -DGRIDPAPER_SANITIZE=ON -DGRIDPAPER_TESTS=OFF -DGRIDPAPER_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts"
GRIDPAPER_FUZZ_TMP=$(mktemp -d "${TMPDIR:-/tmp}/gridpaper-fuzz.XXXXXX")
export GRIDPAPER_FUZZ_TMP
trap 'rm -rf "$GRIDPAPER_FUZZ_TMP"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for t in "${targets[@]}"; do
  work="$build/work/$t"
  log="$build/$t.log"
  mkdir -p "$work"
  echo "== fuzz_$t for ${seconds}s"
  if ! "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=1024 \
      -dict=fuzz/json.dict -artifact_prefix="$build/artifacts/$t-" -print_final_stats=1 \
      "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz_$t failed; the input is in $build/artifacts/" >&2
    exit 1
  fi
  grep -E '^(INFO: seed corpus|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
done
