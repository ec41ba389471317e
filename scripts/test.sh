#!/usr/bin/env bash
# Builds and runs every test: the debug build, then the release build with warnings as errors,
# then the same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${TEST_PACKAGES[@]}"
# Tests need no display or sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cmake --preset debug
cmake --build --preset debug -- -j"$(build_jobs)"
ctest --preset debug -j"$(build_jobs)"

# The release build (-O3 finds warnings the debug build does not) must compile without any.
cmake --preset release -DGRIDPAPER_WERROR=ON
cmake --build --preset release -- -j"$(build_jobs)"

cmake --preset asan
cmake --build --preset asan -- -j"$(build_jobs)"
ctest --preset asan -j"$(build_jobs)"

# A short run of every fuzz target on its committed corpus (fuzz/run.sh runs them longer).
ensure_packages "${FUZZ_PACKAGES[@]}"
bash fuzz/run.sh all 10
echo "All tests passed."
