#!/usr/bin/env bash
# Builds the game (release) and starts it. Arguments go to the game, e.g.
#   bash scripts/run.sh --level Easy 3
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${GAME_PACKAGES[@]}"
cmake -S . -B build/game -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRIDPAPER_TESTS=OFF -DGRIDPAPER_BENCH=OFF
cmake --build build/game --target gridpaper -- -j"$(build_jobs)"
exec ./build/game/gridpaper "$@"
