#!/usr/bin/env bash
# Builds and runs every test: the debug build, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${TEST_PACKAGES[@]}"
# Tests need no display or sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cmake --preset debug
cmake --build --preset debug -- -j"$(build_jobs)"
ctest --preset debug -j"$(build_jobs)"

cmake --preset asan
cmake --build --preset asan -- -j"$(build_jobs)"
ctest --preset asan -j"$(build_jobs)"
echo "All tests passed."
