#!/usr/bin/env bash
# Builds everything and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/compila.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${ROT_BUILD:-build}" --output-on-failure -j"$(nproc)"
