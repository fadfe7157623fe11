#!/usr/bin/env bash
# The random player on the real game under ASan+UBSan (or another preset's
# build, e.g. tsan), for a wall-time budget.
# Usage: scripts/monkey.sh [seconds] [first seed] [preset]
#   (60 s, a seed from the clock and asan by default)
# MONKEY_CONCURRENT=1 runs the background jobs beside the frames (see MonkeyTest.cpp).
# A finding names its seed and step; it plays again with
#   MONKEY_SEED=<seed> MONKEY_STEPS=<step> build/asan/bin/test_game_screens --gtest_filter=MonkeyTest.RandomPlayKeepsTheRunSound
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
seed="${2:-$(date +%s)}"
preset="${3:-asan}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target test_game_screens
mode=$( [ "${MONKEY_CONCURRENT:-0}" != 0 ] && echo ", jobs beside the frames" || true )
echo "Random player for ${seconds} s from seed ${seed} (${preset}${mode})"
MONKEY_SECONDS="$seconds" MONKEY_SEED="$seed" \
    "build/$preset/bin/test_game_screens" --gtest_filter=MonkeyTest.RandomPlayKeepsTheRunSound
