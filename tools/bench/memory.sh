#!/usr/bin/env bash
# Memory over the play-through of every level by the headless binary at 540x960: the script of
# gridpaper_play_script plays all 197 levels in one process while this samples its resident
# size every 20 ms. Reports the peak (VmHWM) and the resident size after the first level and
# after the last (marked by screenshots the script takes at those two moments).
#   tools/bench/memory.sh [BUILD_DIR]      default build/release (needs the tests built there)
# Takes a few minutes; GRIDPAPER_PLAY_LEVELS=N plays only the first N levels of each difficulty.
set -euo pipefail
build=${1:-build/release}
[[ -x $build/gridpaper && -x $build/gridpaper_play_script ]] ||
  { echo "no game and play script in $build (build the release preset first)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"; [[ -n ${game:-} ]] && kill "$game" 2>/dev/null || true' EXIT
export SDL_AUDIODRIVER=dummy
mkdir -p "$work/marks"
"$build/gridpaper_play_script" --marks "$work/marks" ${GRIDPAPER_PLAY_LEVELS:+--levels "$GRIDPAPER_PLAY_LEVELS"} >"$work/all.txt"
"$build/gridpaper" --headless --size 540x960 --offline --data-dir "$work/data" --script "$work/all.txt" \
  2>"$work/log" &
game=$!
# One read of the status file per sample: the peak, the resident size and its split into
# anonymous memory (the heap, the game's own) and file pages (code and fonts paged in as more
# of them gets used), all of the same moment, so the split adds up to the resident size.
sample() { awk '$1 ~ /^(VmHWM|VmRSS|RssAnon|RssFile):$/ { v[$1] = $2 }
  END { if ("VmRSS:" in v) print v["VmHWM:"], v["VmRSS:"], v["RssAnon:"], v["RssFile:"] }' "/proc/$game/status" 2>/dev/null || true; }
first="" last="" peak=0 samples=0
while kill -0 "$game" 2>/dev/null; do
  read -r hwm rss anon file < <(sample) || true
  [[ -n ${hwm:-} && $hwm -gt $peak ]] && peak=$hwm
  [[ -z $first && -e $work/marks/first.png && -n ${rss:-} ]] && first="$rss $anon $file"
  [[ -z $last && -e $work/marks/last.png && -n ${rss:-} ]] && last="$rss $anon $file"
  hwm="" rss=""
  samples=$((samples + 1))
  sleep 0.02
done
wait "$game" && code=0 || code=$?
if [[ $code -ne 0 ]]; then
  echo "the play-through failed (exit $code):" >&2
  grep -v '^\[' "$work/log" >&2 || true
  exit 1
fi
[[ -n $first && -n $last ]] || { echo "the marks were not seen" >&2; exit 1; }
awk -v p="$peak" -v f="$first" -v l="$last" -v n="$samples" 'BEGIN {
  split(f, a, " "); split(l, b, " ")
  printf "play-through of all levels: peak resident %.1f MB (goal: at most 80 MB)\n", p / 1024
  printf "resident after the first level %.1f MB, after the last %.1f MB: growth %.1f MB (goal: at most 5 MB)\n", a[1] / 1024, b[1] / 1024, (b[1] - a[1]) / 1024
  printf "  anonymous %.1f -> %.1f MB (%+.1f), file pages %.1f -> %.1f MB (%+.1f); %d samples\n", a[2] / 1024, b[2] / 1024, (b[2] - a[2]) / 1024, a[3] / 1024, b[3] / 1024, (b[3] - a[3]) / 1024, n
}'
