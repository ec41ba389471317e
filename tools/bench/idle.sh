#!/usr/bin/env bash
# CPU use of the main menu with nothing moving, in a real window under Xvfb: the game is
# started (onboarding already seen), left 5 s to settle (the audio device closes after 3 s of
# silence), then its CPU time is read from /proc over 10 s. The menu's music is on, as a new
# player has it; window.sh --no-music measures the menu without it.
#   tools/bench/idle.sh [BINARY] [SECONDS]      default build/release/gridpaper, 10 s
set -euo pipefail
bin=${1:-build/release/gridpaper}
[[ -f $bin && -x $bin ]] || { echo "no game binary at $bin (build the release preset first)" >&2; exit 2; }
seconds=${2:-10}
command -v Xvfb >/dev/null || { echo "Xvfb is missing: apt-get install xvfb" >&2; exit 2; }
work=$(mktemp -d)
display=:$((90 + RANDOM % 500))
cleanup() {
  [[ -n ${game:-} ]] && kill "$game" 2>/dev/null || true
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy
printf 'wait 1\nclick OnboardingStartButton\nwait 1\n' >"$work/first.txt"
"$bin" --headless --size 540x960 --offline --data-dir "$work/data" --script "$work/first.txt" 2>/dev/null

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display SDL_VIDEODRIVER=x11 "$bin" --size 540x960 --offline --data-dir "$work/data" 2>"$work/log" &
game=$!
sleep 5
kill -0 "$game" 2>/dev/null || { echo "the game did not start:" >&2; cat "$work/log" >&2; exit 1; }
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep "$seconds"
t1=$(ticks)
awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "idle main menu: %.2f%% of one core over %d s (goal: at most 2%%)\n", 100 * d / hz / s, s }'
