#!/usr/bin/env bash
# The random player on the real game under ASan+UBSan, for a wall-time budget.
# Usage: scripts/monkey.sh [seconds] [first seed]   (60 s and a seed from the clock by default)
# A finding names its seed and step; it plays again with
#   MONKEY_SEED=<seed> MONKEY_STEPS=<step> build/asan/bin/test_game_screens --gtest_filter=MonkeyTest.RandomPlayKeepsTheRunSound
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
seed="${2:-$(date +%s)}"
cmake --preset asan >/dev/null
cmake --build --preset asan --target test_game_screens
echo "Random player for ${seconds} s from seed ${seed}"
MONKEY_SECONDS="$seconds" MONKEY_SEED="$seed" \
    build/asan/bin/test_game_screens --gtest_filter=MonkeyTest.RandomPlayKeepsTheRunSound
