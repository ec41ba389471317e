#!/usr/bin/env bash
# Resident memory of the game in a real window under Xvfb while the play script plays the
# first levels of every difficulty (default 3 each: 9 levels) on screen, at real speed, with
# the renderer the game chooses. Resident and anonymous sizes are read in the same sample
# every 100 ms; prints the peak of each and the last sample.
#   tools/bench/window_memory.sh [BUILD_DIR] [LEVELS_EACH]     default build/release 3
set -euo pipefail
build=${1:-build/release}
each=${2:-3}
[[ -x $build/gridpaper && -x $build/gridpaper_play_script ]] || { echo "no game and play script in $build" >&2; exit 2; }
source "$(dirname "$0")/xvfb_session.sh"
xvfb_session 540x960
"$build/gridpaper_play_script" --levels "$each" >"$work/play.txt"
DISPLAY=$display SDL_VIDEODRIVER=x11 "$build/gridpaper" --size 540x960 --offline --data-dir "$work/data" \
  --script "$work/play.txt" 2>"$work/log" &
game=$!
kb() { awk -v k="$1" '$1 == k":" {print $2}' "/proc/$game/status" 2>/dev/null || true; }
peak=0 peakAnon=0 last="" samples=0
while kill -0 "$game" 2>/dev/null; do
  read -r rss anon < <(echo "$(kb VmRSS) $(kb RssAnon)")
  if [[ -n ${rss:-} && -n ${anon:-} ]]; then
    ((rss > peak)) && peak=$rss
    ((anon > peakAnon)) && peakAnon=$anon
    last="$rss $anon"
    samples=$((samples + 1))
  fi
  sleep 0.1
done
wait "$game" && code=0 || code=$?
[[ $code -eq 0 ]] || { echo "the play-through failed (exit $code)" >&2; grep -v '^\[' "$work/log" >&2 || true; exit 1; }
renderer=$(grep -o 'Renderer: [a-z0-9]*' "$work/log" | head -1 || true)
awk -v p="$peak" -v a="$peakAnon" -v l="$last" -v n="$samples" -v each="$each" -v r="$renderer" 'BEGIN {
  split(l, s, " ")
  printf "window, %d levels of each difficulty played on screen (%s): peak resident %.1f MB, peak anonymous %.1f MB; at the end %.1f MB resident, %.1f MB anonymous; %d samples\n", each, r, p / 1024, a / 1024, s[1] / 1024, s[2] / 1024, n
}'
