#!/usr/bin/env bash
# Memory over the play-through of every level by the headless binary at 540x960: the script of
# gridpaper_play_script plays all 197 levels in one process while this samples its resident
# size every 20 ms. Reports the peak (VmHWM) and the resident size after the first level and
# after the last (marked by screenshots the script takes at those two moments).
#   tools/bench/memory.sh [BUILD_DIR]      default build/release (needs the tests built there)
# Takes a few minutes; GRIDPAPER_PLAY_LEVELS=N plays only the first N levels of each difficulty.
set -euo pipefail
build=${1:-build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"; [[ -n ${game:-} ]] && kill "$game" 2>/dev/null || true' EXIT
export SDL_AUDIODRIVER=dummy
mkdir -p "$work/marks"
"$build/gridpaper_play_script" --marks "$work/marks" ${GRIDPAPER_PLAY_LEVELS:+--levels "$GRIDPAPER_PLAY_LEVELS"} >"$work/all.txt"
"$build/gridpaper" --headless --size 540x960 --offline --data-dir "$work/data" --script "$work/all.txt" \
  2>"$work/log" &
game=$!
kb() { awk -v k="$1" '$1 == k":" {print $2}' "/proc/$game/status" 2>/dev/null || true; }
first="" last="" peak=0 samples=0
while kill -0 "$game" 2>/dev/null; do
  rss=$(kb VmRSS) hwm=$(kb VmHWM)
  [[ -n $hwm && $hwm -gt $peak ]] && peak=$hwm
  [[ -z $first && -e $work/marks/first.png && -n $rss ]] && first=$rss
  [[ -z $last && -e $work/marks/last.png && -n $rss ]] && last=$rss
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
  printf "play-through of all levels: peak resident %.1f MB (goal: at most 80 MB)\n", p / 1024
  printf "resident after the first level %.1f MB, after the last %.1f MB: growth %.1f MB (goal: at most 5 MB); %d samples\n", f / 1024, l / 1024, (l - f) / 1024, n
}'
