#!/usr/bin/env bash
# The tests of the code that runs beside the game's thread, under ThreadSanitizer
# (gcc): the background jobs, the files and their syncs, the store, the puzzle
# pick, the day changes, the gameplay screens and the program on its host.
# Usage: scripts/tsan.sh
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(test_platform_jobs test_platform_files test_platform_store test_framework_files
         test_game_game test_game_screens test_game test_app)
labels="^($(IFS='|'; echo "${targets[*]}"))\$"
scripts/deps.sh
cmake --preset tsan >/dev/null
cmake --build --preset tsan --target "${targets[@]}"
ctest --preset tsan -L "$labels"
