#!/usr/bin/env bash
# CPU and memory of the game in a real window under Xvfb, with the renderer the game chooses:
# one screen (the main menu, or the game field of a level with only its hint animations
# running) is left to settle, then CPU time is read from /proc over SECONDS, and the resident
# and anonymous sizes are read in the same sample at the end (and the peak, VmHWM).
#   tools/bench/window.sh [--bin B] [--size WxH] [--seconds S] [--level DIFF N] [--levels] [--renderer R] [--runs K] [--no-music]
# --no-music switches the music off in the settings first (the menu's music is decoded and
# mixed all the time it plays, so the screen is no longer still for the CPU).
# --levels measures the level selection instead of the main menu: the Easy button is clicked
# in the window (xdotool, at its place on a 540x960 menu) and the screen checked to have changed.
# Prints one line per run and the median of the CPU figure.
set -euo pipefail
bin=build/release/gridpaper size=540x960 seconds=30 runs=3 level=() renderer=() music=on levels=no
while [[ $# -gt 0 ]]; do
  case $1 in
    --bin) bin=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --level) level=(--level "$2" "$3"); shift 3 ;;
    --renderer) renderer=(--renderer "$2"); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --no-music) music=off; shift ;;
    --levels) levels=yes; shift ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
[[ -f $bin && -x $bin ]] || { echo "no game binary at $bin (build the release preset first)" >&2; exit 2; }
if [[ $levels == yes ]]; then
  [[ $size == 540x960 && ${#level[@]} -eq 0 ]] || { echo "--levels needs the main menu at 540x960" >&2; exit 2; }
  command -v xdotool >/dev/null && command -v import >/dev/null || { echo "--levels needs xdotool and imagemagick" >&2; exit 2; }
fi
source "$(dirname "$0")/xvfb_session.sh"
xvfb_session "$size"
extra=""
[[ $music == off ]] && extra='click MenuButton\nwait 0.6\nclick SettingsButton\nwait 0.6\nclick MusicSwitch\nwait 0.5\n'
past_onboarding "$bin" "$extra"
hz=$(getconf CLK_TCK)
what="main menu (music $music)"
[[ $levels == yes ]] && what="level selection (music $music)"
[[ ${#level[@]} -gt 0 ]] && what="game field ${level[1]} ${level[2]}"
cpus=()
for ((r = 0; r < runs; r++)); do
  DISPLAY=$display SDL_VIDEODRIVER=x11 "$bin" --size "$size" --offline --data-dir "$work/data" \
    "${level[@]}" "${renderer[@]}" 2>"$work/log" &
  game=$!
  sleep 4
  kill -0 "$game" 2>/dev/null || { echo "the game did not start:" >&2; cat "$work/log" >&2; exit 1; }
  if [[ $levels == yes ]]; then
    # The centre of the Easy button: green on the menu, the paper of the level grid after.
    pixel() { DISPLAY=$display import -window "$wid" -crop 1x1+270+478 txt:- 2>/dev/null | tail -1 | awk '{print $3}'; }
    wid=$(DISPLAY=$display xdotool search --name Gridpaper | head -1)
    before=$(pixel)
    DISPLAY=$display xdotool mousemove --window "$wid" 270 478 mousedown 1 sleep 0.1 mouseup 1
    # The click's sound plays, and the audio device closes after its silence, before measuring.
    sleep 5
    after=$(pixel)
    [[ -n $before && $before != "$after" ]] || { echo "the click did not open the level selection ($before, $after)" >&2; exit 1; }
  fi
  ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
  kb() { awk -v k="$1" '$1 == k":" {print $2}' "/proc/$game/status"; }
  t0=$(ticks)
  sleep "$seconds"
  t1=$(ticks)
  mem="$(kb VmRSS) $(kb RssAnon) $(kb VmHWM)"
  chosen=$(grep -o 'Renderer: .*' "$work/log" | head -1 || true)
  kill "$game"; wait "$game" 2>/dev/null || true; game=""
  cpu=$(awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * d / hz / s }')
  cpus+=("$cpu")
  awk -v c="$cpu" -v m="$mem" -v what="$what" -v size="$size" -v s="$seconds" -v r="$chosen" 'BEGIN {
    split(m, a, " ")
    printf "%s %s, %d s: %s%% of one core; resident %.1f MB (anonymous %.1f MB), peak %.1f MB; %s\n", what, size, s, c, a[1] / 1024, a[2] / 1024, a[3] / 1024, r
  }'
done
printf '%s\n' "${cpus[@]}" | sort -g | awk -v what="$what" -v size="$size" '{ v[NR] = $1 } END {
  m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "%s %s: median %.2f%% of one core (%s to %s over %d runs)\n", what, size, m, v[1], v[NR], NR }'
