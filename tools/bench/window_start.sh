#!/usr/bin/env bash
# Time from process start to the finished first frame of the main menu in a real window under
# Xvfb (the start-up covers' fade included, not the black cover): the game plays a script that
# waits out the covers and writes a screenshot; the time is taken when the screenshot appears.
# The screenshot is an uncompressed BMP, so encoding it costs about a millisecond of the time
# (--png: a PNG, 30 to 40 ms more, as this script measured before).
#   tools/bench/window_start.sh [--png] [BINARY] [RUNS]      default build/release/gridpaper, 9 runs
set -euo pipefail
ext=bmp
[[ ${1:-} == --png ]] && { ext=png; shift; }
bin=${1:-build/release/gridpaper}
runs=${2:-9}
[[ -x $bin ]] || { echo "no game binary at $bin" >&2; exit 2; }
source "$(dirname "$0")/xvfb_session.sh"
xvfb_session 540x960
past_onboarding "$bin"
# The covers fade over 0.2 s of game time; the frame after them is the finished menu.
printf 'wait 0.2\nframes 1\nscreenshot %s\nwait 1\n' "$work/shot.$ext" >"$work/menu.txt"
times=()
for ((i = 0; i < runs; i++)); do
  rm -f "$work/shot.$ext"
  t0=$(date +%s%N)
  DISPLAY=$display SDL_VIDEODRIVER=x11 "$bin" --size 540x960 --offline --data-dir "$work/data" --script "$work/menu.txt" 2>/dev/null &
  game=$!
  until [[ -s $work/shot.$ext ]]; do sleep 0.002; done
  t1=$(date +%s%N)
  wait "$game" || true
  game=""
  times+=($(((t1 - t0) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "runs (ms): ${times[*]}"
echo "finished main menu frame in a window: median ${sorted[$((runs / 2))]} ms (${sorted[0]} to ${sorted[$((runs - 1))]})"
