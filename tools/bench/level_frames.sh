#!/usr/bin/env bash
# Average frame time over a whole level played by the play script (colour buttons, taps, drags,
# the congratulation), headless at 1080x1920: the level's script is run in one process, a run
# that only starts the game on that level is subtracted, and the rest is divided by the frames
# the script steps.
#   tools/bench/level_frames.sh [BINARY] [DIFFICULTY N] [RUNS]   default build/release/gridpaper Hard 117 5
# Prints every run and the median in milliseconds per frame.
set -euo pipefail
bin=${1:-build/release/gridpaper}
difficulty=${2:-Hard} number=${3:-117} runs=${4:-5}
build=$(dirname "$bin")
[[ -x $bin && -x $build/gridpaper_play_script ]] || { echo "no game and play script in $build (build the release preset)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
printf 'wait 1\nclick OnboardingStartButton\nwait 1\n' >"$work/first.txt"
"$bin" --headless --size 1080x1920 --offline --data-dir "$work/data" --script "$work/first.txt" 2>/dev/null
# The level's own lines of the full play-through script, up to its congratulation.
"$build/gridpaper_play_script" | awk -v want="# $difficulty $number" '
  $0 == want { on = 1; next } on && /^# / { exit } on { print }' >"$work/level.txt"
[[ -s $work/level.txt ]] || { echo "the play script has no $difficulty $number" >&2; exit 1; }
sed -i -E '/click (Next|Home)Button/,$d' "$work/level.txt"
printf 'wait 1\n' | cat - "$work/level.txt" >"$work/play.txt"
printf 'wait 1\n' >"$work/start.txt"
# Frames the script steps: a wait is 60 a second, a tap or click two, any other pointer line one.
frames=$(awk '$1 == "wait" { n += int($2 * 60 + 0.5) } $1 == "frames" { n += $2 }
  $1 ~ /tap$/ || $1 == "click" { n += 2 } $1 ~ /(down|move|up)$/ { n += 1 } END { print n - 60 }' "$work/play.txt")
run() {
  local t0 t1
  t0=$(date +%s%N)
  "$bin" --headless --size 1080x1920 --offline --data-dir "$work/data" --level "$difficulty" "$number" --script "$1" 2>/dev/null
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000))
}
per=()
for ((i = 0; i < runs; i++)); do
  a=$(run "$work/play.txt") b=$(run "$work/start.txt")
  per+=("$(awk -v a="$a" -v b="$b" -v f="$frames" 'BEGIN { printf "%.3f", (a - b) / f / 1000 }')")
done
sorted=($(printf '%s\n' "${per[@]}" | sort -g))
echo "runs (ms per frame): ${per[*]}"
echo "$difficulty $number played by the play script, 1080x1920 headless, $frames frames: median ${sorted[$((runs / 2))]} ms per frame (${sorted[0]} to ${sorted[$((runs - 1))]})"
