#!/usr/bin/env bash
# Every performance figure of docs/performance.md: builds the release preset, then runs the
# Google Benchmark programs (median of 5), the start-up, idle and memory measurements.
#   tools/bench/all.sh            about 10 minutes, most of it the memory play-through
# The machine should be otherwise idle: on a shared virtual machine the figures still vary by
# a third from run to run, so run it more than once.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
ensure_packages "${TEST_PACKAGES[@]}" xvfb
cmake --preset release >/dev/null
cmake --build --preset release
echo "== machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
build/release/gridpaper_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_filter='LoadLevel|LevelFileReader|Field|Collection' 2>/dev/null | grep -E 'median|^Benchmark|^---'
tools/bench/startup.sh build/release/gridpaper 15
tools/bench/idle.sh build/release/gridpaper 10
tools/bench/memory.sh build/release
tools/bench/level_frames.sh build/release/gridpaper Hard 117 3
tools/bench/window.sh --level Hard 117 --runs 2
tools/bench/window.sh --level Hard 117 --size 1080x1920 --runs 2
tools/bench/window.sh --runs 2
tools/bench/window.sh --runs 2 --no-music
tools/bench/window.sh --runs 2 --no-music --levels
tools/bench/window_memory.sh build/release 3
tools/bench/window_start.sh build/release/gridpaper 9
tools/bench/tap_sound.sh build/release/gridpaper 5
