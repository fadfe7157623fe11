#!/usr/bin/env bash
# The tests of the code that runs on more than one thread, under ThreadSanitizer
# (gcc): the background jobs, the files and their syncs, the store, the trace, the puzzle
# pick and its generator, the day changes, the gameplay screens, the program on
# its host, the sound mixer beside the audio device and the puzzle-bank builder.
# Usage: scripts/tsan.sh
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(test_platform_jobs test_platform_files test_platform_store test_platform_trace test_framework_files
         test_game_logic test_game_game test_game_screens test_game test_app
         test_platform_sound test_platform_sdl test_tools_puzzle-banks)
labels="^($(IFS='|'; echo "${targets[*]}"))\$"
scripts/deps.sh
cmake --preset tsan >/dev/null
cmake --build --preset tsan --target "${targets[@]}"
ctest --preset tsan -L "$labels"
