#!/usr/bin/env bash
# Installs what is missing, builds everything in Debug and runs every test.
# Usage: scripts/test.sh [preset]   (debug by default; also release, asan)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
scripts/deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
