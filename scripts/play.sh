#!/usr/bin/env bash
# Installs what is missing, builds the release program and runs the game.
# Arguments go to the program (e.g. --assets DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target marching_orders
exec build/release/bin/marching-orders "$@"
