#!/usr/bin/env bash
# Start-up time of the headless game at 540x960: process start until the first frame of the
# main menu has run and the process has exited again (so an upper bound). The data folder is
# made by a first launch beforehand, so the runs measured are ordinary later launches.
#   tools/bench/startup.sh [BINARY] [RUNS]      default build/release/gridpaper, 15 runs
# Prints every run and the median in milliseconds.
set -euo pipefail
bin=${1:-build/release/gridpaper}
runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
printf 'wait 1\nclick OnboardingStartButton\nwait 1\n' >"$work/first.txt"
printf 'frames 1\n' >"$work/one.txt"
"$bin" --headless --size 540x960 --offline --data-dir "$work/data" --script "$work/first.txt" 2>/dev/null
times=()
for ((i = 0; i < runs; i++)); do
  t0=$(date +%s%N)
  "$bin" --headless --size 540x960 --offline --data-dir "$work/data" --script "$work/one.txt" 2>/dev/null
  t1=$(date +%s%N)
  times+=($(((t1 - t0) / 1000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((runs / 2))]}
printf 'runs (ms):'
for t in "${times[@]}"; do printf ' %d.%01d' $((t / 1000)) $((t % 1000 / 100)); done
printf '\nstart-up median: %d.%01d ms (goal: at most 150 ms)\n' $((median / 1000)) $((median % 1000 / 100))
